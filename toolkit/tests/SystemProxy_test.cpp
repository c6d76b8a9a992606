// Which proxy the system settings name for a host.
#include "toolkit/SystemProxy.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemProxyTest, TheProxyVariableNamesHostAndPort) {
  struct Case {
    const char* httpProxy;
    const char* host;
    unsigned short port;
  };
  const Case cases[] = {
      {"http://proxy.example:3128/", "proxy.example", 3128},
      {"proxy.example:8080", "proxy.example", 8080},
      {"HTTP://10.0.0.1:81", "10.0.0.1", 81},
      {"http://user:secret@proxy.example:3128", "proxy.example", 3128},
      {"  proxy.example  ", "proxy.example", 1080},
      {"http://[::1]:3128/", "::1", 3128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.httpProxy);
    const auto proxy = SystemProxy::Choose(c.httpProxy, "", "www.example.org");
    ASSERT_TRUE(proxy.has_value());
    EXPECT_EQ(proxy->host, c.host);
    EXPECT_EQ(proxy->port, c.port);
  }
  for (const char* none :
       {"", "   ", "http://", "http://:3128", "proxy:0", "proxy:70000", "proxy:x"}) {
    SCOPED_TRACE(none);
    EXPECT_FALSE(SystemProxy::Choose(none, "", "www.example.org").has_value());
  }
}

TEST(SystemProxyTest, NoProxyListsHostsAndTheirSubdomains) {
  struct Case {
    const char* noProxy;
    const char* host;
    bool exempt;
  };
  const Case cases[] = {
      {"example.org", "example.org", true},
      {"example.org", "www.example.org", true},
      {"example.org", "badexample.org", false},
      {".example.org", "www.example.org", true},
      {"localhost, example.org ", "WWW.Example.Org", true},
      {"*", "anything.net", true},
      {"", "example.org", false},
      {",,", "example.org", false},
      {"www.example.org", "example.org", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.noProxy) + " / " + c.host);
    EXPECT_EQ(SystemProxy::IsExempt(c.noProxy, c.host), c.exempt);
    EXPECT_EQ(SystemProxy::Choose("proxy:3128", c.noProxy, c.host).has_value(), !c.exempt);
  }
}

}  // namespace

// The handler told of every curve whose domain followed an edited curve's domain.
#pragma once

class gobject;

// The document updates the curve's items.
class CurveDomainUpdatedNotificationHandler {
 public:
  virtual ~CurveDomainUpdatedNotificationHandler() = default;
  virtual void domain_updated(gobject& curve) = 0;
};

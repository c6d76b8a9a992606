# Reads a file written by the XML writer with Python's own parser and prints, for each <v>
# element, its attribute, its text, its CDATA sections and its comment as hexadecimal code points.
import sys
import xml.dom.minidom

def hexes(text):
    return " ".join("%x" % ord(c) for c in text)

def joined(element, kinds):
    return "".join(n.data for n in element.childNodes if n.nodeType in kinds)

doc = xml.dom.minidom.parse(sys.argv[1])
texts = (doc.TEXT_NODE, doc.CDATA_SECTION_NODE)
for v in doc.getElementsByTagName("v"):
    i = v.getAttribute("i")
    print("attribute", i, hexes(v.getAttribute("a")))
    for kind, tag, nodes in (("text", "t", texts), ("cdata", "c", texts),
                             ("comment", "m", (doc.COMMENT_NODE,))):
        print(kind, i, hexes(joined(v.getElementsByTagName(tag)[0], nodes)))
for d in doc.getElementsByTagName("d"):
    print("double", d.getAttribute("i"), repr(float(d.getAttribute("x"))))

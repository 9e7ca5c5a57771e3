// The form descriptions' XML reader, the same on every platform: the nodes it reads from
// well-formed documents, and the fault and line it names for malformed ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/common/form_description.h"
#include "framework/common/xml_reader.h"
#include "tests/support/case_name.h"

namespace {

// Each node as one line: <name a='v'>, </name> or "text".
std::vector<std::string> ReadNodes(std::string_view document) {
  // A malformed document makes this function leave by an EReadError instead of returning the nodes
  // read so far, and the tests of malformed documents depend on that.
  XmlReader reader(document);
  std::vector<std::string> nodes;
  // One node is passed to every call of Next, so each case below reads only the fields that belong
  // to its kind.
  XmlNode node;
  while (reader.Next(node)) {
    switch (node.kind) {
      case XmlNode::Kind::kStartElement: {
        std::string line = "<" + node.name;
        // Values are put between single quotes without escaping, so a value that holds a quote
        // shows as z='it's' in the expected lines.
        for (const auto& [name, value] : node.attributes) line += " " + name + "='" + value + "'";
        nodes.push_back(line + ">");
        break;
      }
      case XmlNode::Kind::kEndElement:
        nodes.push_back("</" + node.name + ">");
        break;
      case XmlNode::Kind::kText:
        // The quotes make blank text visible and keep text such as <b> from a CDATA section apart
        // from a real tag.
        nodes.push_back("\"" + node.text + "\"");
        break;
    }
  }
  // The loop has already met the end once; asking again must neither throw nor start over.
  EXPECT_FALSE(reader.Next(node)) << "the end is read again as the end";
  return nodes;
}

// The expected nodes are written in the notation of ReadNodes, in document order.
struct WellFormedCase {
  const char* name;
  std::string document;
  std::vector<std::string> nodes;
};

class WellFormedXml : public testing::TestWithParam<WellFormedCase> {};

TEST_P(WellFormedXml, ReadsItsNodes) {
  EXPECT_EQ(ReadNodes(GetParam().document), GetParam().nodes);
}

// An empty element gives a start and an end, as <a></a> does. Blank text between tags is dropped,
// but a space from &#32; or from a CDATA section is kept. In an attribute value a tab or a line
// end becomes one space, CR LF counting as one, while &#10; stays a line feed. CDATA sections and
// comments split the text around them into separate nodes. In "]]]]>" the first two brackets are
// content and the last two close the section, so that node ends in "]]".
INSTANTIATE_TEST_SUITE_P(
    Documents, WellFormedXml,
    testing::Values(
        WellFormedCase{"EmptyElement", "<a/>", {"<a>", "</a>"}},
        WellFormedCase{"Declaration",
                       R"(<?xml version="1.0" encoding="utf-8" standalone='no' ?>)"
                       "\n<a></a>\n",
                       {"<a>", "</a>"}},
        WellFormedCase{"ByteOrderMarkBeforeTheDeclaration",
                       "\xEF\xBB\xBF<?xml version=\"1.0\"?><a/>",
                       {"<a>", "</a>"}},
        WellFormedCase{"AttributesInEitherQuotes",
                       R"(<a x="1" y = 'say "hi"' z="it's" />)",
                       {R"(<a x='1' y='say "hi"' z='it's'>)", "</a>"}},
        WellFormedCase{"LineEndsAndTabsInAttributeValuesAreSpaces",
                       "<a x=\"1\t2\n3\r\n4\r5\" y=\"&#10;\"/>",
                       {"<a x='1 2 3 4 5' y='\n'>", "</a>"}},
        WellFormedCase{
            "NestedElementsAndTheirText",
            "<ui>\n <class>TForm1</class>\n <widget name=\"Form1\"><p>Числа:</p></widget>\n</ui>",
            {"<ui>", "<class>", "\"TForm1\"", "</class>", "<widget name='Form1'>", "<p>",
             "\"Числа:\"", "</p>", "</widget>", "</ui>"}},
        WellFormedCase{
            "BlankTextIsSkipped", "<a> \t\r\n<b/>\n</a>", {"<a>", "<b>", "</b>", "</a>"}},
        WellFormedCase{"SpaceByReference", "<b>&#32;</b>", {"<b>", "\" \"", "</b>"}},
        WellFormedCase{"PredefinedEntities",
                       R"(<a v="&lt;&amp;&quot;&apos;&gt;">&lt;&gt;&amp;&apos;&quot;</a>)",
                       {R"(<a v='<&"'>'>)", R"("<>&'"")", "</a>"}},
        WellFormedCase{"CharacterReferencesToUtf8",
                       "<a>&#65;&#x42;&#1080;&#x20ac;&#x10FFFF;&#9;</a>",
                       {"<a>", "\"ABи€\xF4\x8F\xBF\xBF\t\"", "</a>"}},
        WellFormedCase{"CdataIsTextAsWritten",
                       "<a>x<![CDATA[<b>&amp;]]]]><![CDATA[ ]]>y</a>",
                       {"<a>", "\"x\"", "\"<b>&amp;]]\"", "\" \"", "\"y\"", "</a>"}},
        WellFormedCase{"CommentsAndProcessingInstructionsAreSkipped",
                       "<!-- before --><?style sheet?><a><!----><?x?>t<!-- - -->u</a><?y ?>\n"
                       "<!-- after -->\n",
                       {"<a>", "\"t\"", "\"u\"", "</a>"}},
        WellFormedCase{"LineEndsInTextAreLineFeeds",
                       "<a>1\r\n2\r3\n4<![CDATA[5\r\n6\r7]]></a>",
                       {"<a>", "\"1\n2\n3\n4\"", "\"5\n6\n7\"", "</a>"}},
        WellFormedCase{"NamesWithEveryKindOfCharacter",
                       "<x:a-b.c_1 _d.2=\"\"></x:a-b.c_1 >",
                       {"<x:a-b.c_1 _d.2=''>", "</x:a-b.c_1>"}}),
    CaseName());

// Elements nest far deeper than any call stack would allow.
TEST(XmlReader, ReadsDeeplyNestedElements) {
  // The document is about 1.4 million bytes: three for each start tag and four for each end tag. A
  // reader that called itself for each level would need 200,000 nested calls.
  constexpr std::size_t kDepth = 200'000;
  std::string document;
  for (std::size_t i = 0; i < kDepth; ++i) document += "<a>";
  for (std::size_t i = 0; i < kDepth; ++i) document += "</a>";
  // The nodes are only counted here, as ReadNodes would store a line for each of them.
  XmlReader reader(document);
  XmlNode node;
  std::size_t nodes = 0;
  while (reader.Next(node)) ++nodes;
  // Each element gives one start and one end, 400,000 nodes in all.
  EXPECT_EQ(nodes, 2 * kDepth);
}

struct MalformedCase {
  const char* name;
  // Rows that hold a NUL byte build this string with an explicit length, 10 bytes for Utf16 and 8
  // for NulCharacter, because a conversion from a plain literal would stop at the first NUL. Such
  // a length must be corrected whenever the literal changes.
  std::string document;
  int line;
  std::string named;  // what the error must say
};

class MalformedXml : public testing::TestWithParam<MalformedCase> {};

// The error must begin with the fixed sentence and the line, and must hold the row's fragment
// somewhere.
TEST_P(MalformedXml, IsRefusedNamingTheFaultAndItsLine) {
  try {
    ReadNodes(GetParam().document);
    // Reached only if the whole document was read without an error; FAIL ends the test here.
    FAIL() << "the document was read";
  } catch (const EReadError& error) {
    const std::string start = "The form description is not well-formed XML at line " +
                              std::to_string(GetParam().line) + ": ";
    EXPECT_TRUE(error.Message().starts_with(start)) << error.Message();
    // A fragment is enough, so the rest of the wording may change without touching the table.
    EXPECT_NE(error.Message().find(GetParam().named), std::string::npos) << error.Message();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, MalformedXml,
    testing::Values(
        MalformedCase{"Empty", "", 1, "no element"},
        MalformedCase{"DeclarationAlone", "<?xml version=\"1.0\"?>\n<!-- -->\n", 3, "no element"},
        MalformedCase{"UnclosedElement", "<a>\n<b>\n", 3, "ends inside the element <b>"},
        MalformedCase{"MismatchedEnd", "<a>\n<b></a>", 2, "<b> is closed by </a>"},
        MalformedCase{"EndOfNoElement", "<a/>\n</a>", 2, "</a> closes no element"},
        MalformedCase{"SecondElement", "<a/><b/>", 1, "second element, <b>"},
        MalformedCase{"TextBeforeTheElement", "x<a/>", 1, "text outside"},
        MalformedCase{"TextAfterTheElement", "<a/>\n\nx", 3, "text outside"},
        MalformedCase{"ReferenceAfterTheElement", "<a/>&#32;", 1, "text outside"},
        MalformedCase{"CdataOutsideTheElement", "<![CDATA[x]]><a/>", 1, "CDATA section outside"},
        MalformedCase{"UnquotedAttribute", "<a x=1/>", 1, "not in quotes"},
        MalformedCase{"AttributeWithoutValue", "<a x/>", 1, "x is not followed by ="},
        MalformedCase{"AttributeTwice", "<a x='1' x='2'/>", 1, "attribute x twice"},
        MalformedCase{"AttributesRunTogether", "<a x='1'y='2'/>", 1, "does not stand apart"},
        MalformedCase{"LessThanInAttribute", "<a x='<'/>", 1, "holds <"},
        MalformedCase{"UnclosedAttributeValue", "<a x='1/>\n", 2, "inside an attribute value"},
        MalformedCase{"UnclosedTag", "<a\n", 2, "ends inside a tag"},
        MalformedCase{"SlashInsideTag", "<a / >", 1, "<a> is not closed by >"},
        MalformedCase{"AttributesOnAnEndTag", "<a></a x='1'>", 1, "</a> is not closed by >"},
        MalformedCase{"NoNameAfterLessThan", "<a>< b/></a>", 1, "element name after <"},
        MalformedCase{"NameStartingWithADigit", "<1a/>", 1, "element name after <"},
        MalformedCase{"UnknownEntity", "<a>\n&nbsp;</a>", 2, "&nbsp;"},
        MalformedCase{"ReferenceWithoutSemicolon", "<a>&amp </a>", 1, "&amp is not closed"},
        MalformedCase{"LoneAmpersand", "<a>fish & chips</a>", 1, "entity name after &"},
        MalformedCase{"ReferenceToNul", "<a>&#0;</a>", 1, "does not allow"},
        MalformedCase{"ReferenceToControlCharacter", "<a>&#x1B;</a>", 1, "does not allow"},
        MalformedCase{"ReferenceToSurrogate", "<a>&#xD800;</a>", 1, "does not allow"},
        MalformedCase{"ReferenceToNonCharacter", "<a>&#xFFFF;</a>", 1, "does not allow"},
        MalformedCase{"ReferenceBeyondUnicode", "<a>&#x110000;</a>", 1, "does not allow"},
        MalformedCase{"ReferenceOverflowing", "<a>&#4294967361;</a>", 1, "does not allow"},
        MalformedCase{"ReferenceWithoutDigits", "<a>&#x;</a>", 1, "not a number closed by ;"},
        MalformedCase{"ReferenceWithCapitalX", "<a>&#X41;</a>", 1, "not a number closed by ;"},
        MalformedCase{"ReferenceWithALetter", "<a>&#12a;</a>", 1, "not a number closed by ;"},
        MalformedCase{"CdataEndInText", "<a>]]></a>", 1, "]]>"},
        MalformedCase{"UnclosedCdata", "<a><![CDATA[x]]</a>", 1, "CDATA section is not closed"},
        MalformedCase{"UnclosedComment", "<a/><!-- x ->", 1, "comment is not closed"},
        MalformedCase{"DoubleHyphenInComment", "<a/>\n<!-- a--b -->", 2, "comment holds --"},
        MalformedCase{"OtherMarkup", "<!ELEMENT a ANY><a/>", 1, "neither a comment"},
        MalformedCase{"DocumentType", "<?xml version=\"1.0\"?>\n<!DOCTYPE a []>\n<a/>", 2,
                      "document type declaration"},
        MalformedCase{"UnclosedProcessingInstruction", "<a/><?pi x", 1, "not closed by ?>"},
        MalformedCase{"ProcessingInstructionWithoutTarget", "<? x?><a/>", 1, "target"},
        MalformedCase{"ReservedTarget", "<a><?XML x?></a>", 1, "XML reserves"},
        MalformedCase{"LateDeclaration", "\n<?xml version=\"1.0\"?><a/>", 2, "after the start"},
        MalformedCase{"DeclarationWithoutVersion", "<?xml encoding=\"UTF-8\"?><a/>", 1,
                      "no version 1.x"},
        MalformedCase{"DeclarationOfVersionTwo", "<?xml version=\"2.0\"?><a/>", 1,
                      "no version 1.x"},
        MalformedCase{"OtherEncoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>",
                      1, "encoding ISO-8859-1"},
        MalformedCase{"StandaloneNeitherYesNorNo",
                      "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>", 1, "maybe"},
        MalformedCase{"DeclarationOutOfOrder",
                      "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><a/>", 1,
                      "encoding out of place"},
        MalformedCase{"UnclosedDeclaration", "<?xml version=\"1.0\">\n<a/>", 1,
                      "declaration is not closed"},
        MalformedCase{"CutUtf8", "<a>\n\xD0</a>", 2, "not UTF-8"},
        MalformedCase{"OverlongUtf8", "<a>\xC0\xAF</a>", 1, "not UTF-8"},
        MalformedCase{"EncodedSurrogate", "<a>\xED\xA0\x80</a>", 1, "not UTF-8"},
        MalformedCase{"BeyondUnicodeUtf8", "<a>\xF4\x90\x80\x80</a>", 1, "not UTF-8"},
        MalformedCase{"Utf16", std::string("\xFF\xFE<\0a\0/\0>\0", 10), 1, "not UTF-8"},
        MalformedCase{"NulCharacter", std::string("<a>\0</a>", 8), 1, "U+0000"},
        MalformedCase{"ControlCharacter", "<a>\x01</a>", 1, "U+0001"},
        MalformedCase{"NonCharacter", "<a>\xEF\xBF\xBE</a>", 1, "U+FFFE"},
        MalformedCase{"LinesEndingInCarriageReturns", "<a>\r\r\n\r<b>", 4,
                      "inside the element <b>"}),
    CaseName());

}  // namespace

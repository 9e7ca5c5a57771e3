/*
 * Turns a document held in memory into a sequence of nodes, one for each call of Next, with a
 * single reading place that moves only forward. The first call reads the XML declaration and
 * checks the whole text's characters; after that, the markup at the reading place picks the
 * function that consumes it. A stack of open element names pairs end tags with start tags, and an
 * empty element leaves its end waiting for the following call. Every fault throws EReadError
 * through FailAt, so the parsing functions return only on success.
 */
#include "framework/common/xml_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "framework/common/form_description.h"

namespace {

// U+FEFF encoded in UTF-8. It may stand before the XML declaration, so the test for the document's
// start has to allow for it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Every byte of a multi-byte UTF-8 sequence counts as a name character: a description's names
// are ASCII, and a stricter rule for the others would buy nothing.
bool IsNameStart(char c) {
  // Plain char may be signed, so a byte from 0x80 up could compare as negative without the cast.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool IsNameCharacter(char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The zero character is outside these ranges, which is what lets Peek return it to mean the end of
// the document.
bool IsXmlCharacter(char32_t code) {
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The length of the UTF-8 sequence at the start of `bytes`, its code point in `code`; 0 for a
// sequence that is cut off, overlong, a surrogate or beyond U+10FFFF.
std::size_t DecodeUtf8(std::string_view bytes, char32_t& code) {
  // The caller passes at least one byte; an empty view would be read past its end here.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 1;
  char32_t least = 0;
  // The lead byte gives the length and the top bits of the code. 0xC0 and 0xC1 could begin only
  // overlong sequences, and 0xF5 upwards only codes beyond U+10FFFF, so they fall through to 0, as
  // does a stray continuation byte.
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Catches what the lead byte alone cannot show: E0 80 80 decodes to 0, below the least
  // three-byte code 0x800; ED A0 80 gives the surrogate U+D800; F4 90 80 80 gives 0x110000.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The inverse of DecodeUtf8, for codes that IsXmlCharacter has already accepted. U+0416 takes the
// two-byte form: 0xC0 | 0x10 is D0 and 0x80 | 0x16 is 96.
void AppendUtf8(String& text, char32_t code) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (code < 0x80) {
    text += byte(code);
  } else if (code < 0x800) {
    text += byte(0xC0 | (code >> 6));
    text += byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += byte(0xE0 | (code >> 12));
    text += byte(0x80 | ((code >> 6) & 0x3F));
    text += byte(0x80 | (code & 0x3F));
  } else {
    text += byte(0xF0 | (code >> 18));
    text += byte(0x80 | ((code >> 12) & 0x3F));
    text += byte(0x80 | ((code >> 6) & 0x3F));
    text += byte(0x80 | (code & 0x3F));
  }
}

// Writes a code in capital hexadecimal, padded to at least four digits: 0xB becomes U+000B and
// 0x1F600 stays U+1F600. Eight digits hold any 32-bit value, so the conversion cannot run out of
// room.
String CodePointName(char32_t code) {
  std::array<char, 8> digits{};
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), std::uint32_t{code}, 16).ptr;
  String name(digits.data(), end);
  std::transform(name.begin(), name.end(), name.begin(), [](char c) {
    return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return "U+" + String(name.size() < 4 ? 4 - name.size() : 0, '0') + name;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

// Accepts 1.0, 1.1 or any other digits after the point, but not a bare "1.", which the size test
// turns away.
bool IsVersionOne(std::string_view version) {
  return version.size() > 2 && version.starts_with("1.") &&
         std::all_of(version.begin() + 2, version.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// Returns -1 for a character that is no digit in the base, which ends the digit loop in
// ReadReference.
int DigitValue(char c, bool hexadecimal) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hexadecimal) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct PredefinedEntity {
  std::string_view name;
  char value;
};
constexpr std::array<PredefinedEntity, 5> kPredefinedEntities{
    {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}}};

}  // namespace

// Fills only the fields that belong to the node's kind; the others keep what an earlier call left
// in them.
bool XmlReader::Next(XmlNode& node) {
  if (!started_) StartDocument();
  // The end of an empty element comes before anything more is read, so <a/> gives the same start
  // and end nodes as <a></a>.
  if (pending_end_) {
    node.kind = XmlNode::Kind::kEndElement;
    node.name = String(*pending_end_);
    pending_end_.reset();
    return true;
  }
  // Longer openings are tested before the shorter ones they begin with: a comment would otherwise
  // be caught by the plain <! case. Blank text, comments and processing instructions return
  // nothing, so the loop goes on to the next markup.
  while (position_ < document_.size()) {
    if (Peek() != '<') {
      if (ReadText(node)) return true;
    } else if (LooksAt("<!--")) {
      SkipComment();
    } else if (LooksAt("<![CDATA[")) {
      ReadCdata(node);
      return true;
    } else if (LooksAt("<!DOCTYPE")) {
      Fail("it has a document type declaration, which form descriptions do not use");
    } else if (LooksAt("<!")) {
      Fail("it holds a <! that begins neither a comment nor a CDATA section");
    } else if (LooksAt("<?")) {
      SkipProcessingInstruction();
    } else if (LooksAt("</")) {
      ReadEndTag(node);
      return true;
    } else {
      ReadStartTag(node);
      return true;
    }
  }
  if (!open_elements_.empty()) {
    Fail("it ends inside the element <" + String(open_elements_.back()) + ">");
  }
  if (!has_root_) Fail("it has no element");
  return false;
}

// The declaration is read before the characters are checked, so that a description saved in
// another encoding is refused for that encoding, not for its first byte that is not UTF-8.
void XmlReader::StartDocument() {
  started_ = true;
  Skip(kByteOrderMark);
  if (LooksAt("<?xml")) SkipProcessingInstruction();
  CheckCharacters();
}

// Covers the document once, up front, so the parsing that follows can work byte by byte without
// validating again.
void XmlReader::CheckCharacters() const {
  for (std::size_t place = 0; place < document_.size();) {
    char32_t code = 0;
    const std::size_t length = DecodeUtf8(document_.substr(place), code);
    if (length == 0) FailAt(place, "its text is not UTF-8");
    if (!IsXmlCharacter(code)) {
      FailAt(place, "it holds the character " + CodePointName(code) + ", which XML does not allow");
    }
    place += length;
  }
}

void XmlReader::ReadDeclaration() {
  Attributes pseudo_attributes;
  ReadAttributes(pseudo_attributes);
  if (!Skip("?>")) Fail("its XML declaration is not closed by ?>");
  std::size_t next = 0;
  // Hands out the next pseudo-attribute only if it has the expected name, and moves on only then.
  // This enforces the order version, encoding, standalone: with standalone before encoding,
  // encoding is never taken and the last check reports it as out of place.
  const auto take = [&](std::string_view name) -> const String* {
    if (next == pseudo_attributes.size() || pseudo_attributes[next].first != name) return nullptr;
    return &pseudo_attributes[next++].second;
  };
  const String* version = take("version");
  if (!version || !IsVersionOne(*version)) Fail("its XML declaration names no version 1.x");
  if (const String* encoding = take("encoding");
      encoding && !EqualsIgnoringAsciiCase(*encoding, "UTF-8")) {
    Fail("it declares the encoding " + *encoding + "; form descriptions are read as UTF-8");
  }
  if (const String* standalone = take("standalone");
      standalone && *standalone != "yes" && *standalone != "no") {
    Fail("its XML declaration says standalone=\"" + *standalone + "\", not yes or no");
  }
  if (next != pseudo_attributes.size()) {
    Fail("its XML declaration holds " + pseudo_attributes[next].first + " out of place");
  }
}

void XmlReader::SkipComment() {
  Skip("<!--");
  const std::size_t dashes = document_.find("--", position_);
  // The reading place is still at the comment's beginning here, so the error names the line where
  // the comment opens.
  if (dashes == std::string_view::npos) Fail("a comment is not closed by -->");
  position_ = dashes;
  // The first -- after the opening has to be the one that closes the comment; a comment ending in
  // ---> therefore fails too.
  if (!Skip("-->")) Fail("a comment holds --");
}

void XmlReader::SkipProcessingInstruction() {
  // Worked out before <? is consumed, since the reading place moves on afterwards.
  const bool at_start =
      position_ == (document_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
  Skip("<?");
  const std::string_view target = ReadName("the target of a processing instruction");
  // The whole target is compared, so a name that merely begins with xml, such as xml-stylesheet,
  // is skipped as an ordinary instruction even at the start.
  if (target == "xml") {
    if (!at_start) Fail("an XML declaration stands after the start of the document");
    ReadDeclaration();
    return;
  }
  if (EqualsIgnoringAsciiCase(target, "xml")) {
    Fail("a processing instruction is named " + String(target) + ", a name XML reserves");
  }
  if (Skip("?>")) return;
  if (!IsSpace(Peek())) Fail("a processing instruction's target is not followed by a space");
  const std::size_t end = document_.find("?>", position_);
  if (end == std::string_view::npos) Fail("a processing instruction is not closed by ?>");
  position_ = end + 2;
}

// Consumes text up to the next < or the end. Returns false, leaving the node untouched, if it was
// all literal white space.
bool XmlReader::ReadText(XmlNode& node) {
  std::optional<std::size_t> first_printed;  // blank text is only layout
  String text;
  for (char c = Peek(); c != '\0' && c != '<'; c = Peek()) {
    // A reference counts as printed text because its & is no space, so &#32; alone still yields a
    // node holding one space.
    if (!IsSpace(c) && !first_printed) first_printed = position_;
    if (c == '&') {
      ReadReference(text);
      continue;
    }
    if (LooksAt("]]>")) Fail("text holds ]]>, which ends no CDATA section");
    ++position_;
    // Line ends are read as one line feed, whichever the file was written with.
    if (c == '\r') {
      Skip("\n");
      c = '\n';
    }
    text += c;
  }
  if (!first_printed) return false;
  // The reading place is already past the text, so the error uses the place of its first printed
  // character.
  if (open_elements_.empty()) FailAt(*first_printed, "it holds text outside its element");
  node.kind = XmlNode::Kind::kText;
  node.text = std::move(text);
  return true;
}

// Takes the content literally, with no references, and reports it even when blank or empty. Text
// beside the section arrives as separate nodes, which the caller joins if it needs one string.
void XmlReader::ReadCdata(XmlNode& node) {
  if (open_elements_.empty()) Fail("it holds a CDATA section outside its element");
  Skip("<![CDATA[");
  const std::size_t end = document_.find("]]>", position_);
  if (end == std::string_view::npos) Fail("a CDATA section is not closed by ]]>");
  node.kind = XmlNode::Kind::kText;
  node.text.clear();
  for (; position_ < end; ++position_) {
    const char c = document_[position_];
    // Drops the first half of a two-character line end; the line feed is added on the next turn. A
    // lone carriage return becomes a line feed below.
    if (c == '\r' && position_ + 1 < end && document_[position_ + 1] == '\n') continue;
    node.text += c == '\r' ? '\n' : c;
  }
  position_ = end + 3;
}

void XmlReader::ReadStartTag(XmlNode& node) {
  Skip("<");
  const std::string_view name = ReadName("an element name after <");
  // An empty stack after a root has been seen means that the root has ended.
  if (has_root_ && open_elements_.empty()) {
    Fail("it holds a second element, <" + String(name) + ">, after its first has ended");
  }
  node.kind = XmlNode::Kind::kStartElement;
  node.name = String(name);
  ReadAttributes(node.attributes);
  has_root_ = true;
  if (Skip("/>")) {
    // An empty element never goes on the stack, as no end tag will come to take it off.
    pending_end_ = name;
  } else if (Skip(">")) {
    open_elements_.push_back(name);
  } else {
    Fail("the tag <" + node.name + "> is not closed by >");
  }
}

void XmlReader::ReadEndTag(XmlNode& node) {
  Skip("</");
  const std::string_view name = ReadName("an element name after </");
  SkipSpace();
  if (!Skip(">")) Fail("the tag </" + String(name) + "> is not closed by >");
  if (open_elements_.empty()) Fail("</" + String(name) + "> closes no element");
  // Only the innermost open element may close, so <a><b></a> fails with b still open.
  if (open_elements_.back() != name) {
    Fail("<" + String(open_elements_.back()) + "> is closed by </" + String(name) + ">");
  }
  open_elements_.pop_back();
  node.kind = XmlNode::Kind::kEndElement;
  node.name = String(name);
}

// Reads up to the end of the tag (>, /> or ?>), which it leaves unread.
void XmlReader::ReadAttributes(Attributes& attributes) {
  attributes.clear();
  while (true) {
    // The space is noted first but demanded only once another attribute follows: <a> needs none,
    // while x="1"y="2" is refused.
    const bool spaced = SkipSpace();
    const char next = Peek();
    if (next == '>' || next == '/' || next == '?') return;
    if (next == '\0') Fail("it ends inside a tag");
    if (!spaced) Fail("an attribute does not stand apart from what comes before it");
    String name(ReadName("an attribute name"));
    for (const auto& [other, value] : attributes) {
      if (other == name) Fail("a tag gives the attribute " + name + " twice");
    }
    SkipSpace();
    if (!Skip("=")) Fail("the attribute " + name + " is not followed by =");
    SkipSpace();
    attributes.emplace_back(std::move(name), ReadAttributeValue());
  }
}

String XmlReader::ReadAttributeValue() {
  const char quote = Peek();
  if (quote != '"' && quote != '\'') Fail("an attribute value is not in quotes");
  ++position_;
  String value;
  for (char c = Peek(); c != quote; c = Peek()) {
    if (c == '\0') Fail("it ends inside an attribute value");
    if (c == '<') Fail("an attribute value holds <");
    // A referenced character is added as it is, so &#10; puts a real line feed in the value where
    // a literal one becomes a space.
    if (c == '&') {
      ReadReference(value);
      continue;
    }
    ++position_;
    // Line ends and tabs in a value are read as spaces; a line end of two characters as one.
    if (c == '\r') Skip("\n");
    value += IsSpace(c) ? ' ' : c;
  }
  ++position_;
  return value;
}

// Appends what a reference stands for. &#x41; runs through 4 and 4 * 16 + 1 = 65, which is A; only
// a small x marks hexadecimal.
void XmlReader::ReadReference(String& text) {
  Skip("&");
  if (Skip("#")) {
    const bool hexadecimal = Skip("x");
    char32_t code = 0;
    bool has_digits = false;
    for (int digit = DigitValue(Peek(), hexadecimal); digit >= 0;
         digit = DigitValue(Peek(), hexadecimal)) {
      // Held just past the last code point, so that a long number cannot overflow.
      code = std::min<char32_t>(code * (hexadecimal ? 16 : 10) + static_cast<char32_t>(digit),
                                0x110000);
      has_digits = true;
      ++position_;
    }
    if (!has_digits || !Skip(";")) Fail("a character reference is not a number closed by ;");
    // Refuses the capped value 0x110000, as well as zero and surrogates.
    if (!IsXmlCharacter(code)) Fail("a character reference names a character XML does not allow");
    AppendUtf8(text, code);
    return;
  }
  const std::string_view name = ReadName("an entity name after &");
  if (!Skip(";")) Fail("the reference &" + String(name) + " is not closed by ;");
  for (const PredefinedEntity& entity : kPredefinedEntities) {
    if (entity.name == name) {
      text += entity.value;
      return;
    }
  }
  Fail("it refers to the entity &" + String(name) + ";, which XML does not predefine");
}

// Returns a view into the document, not a copy, so it stays usable as the reading place moves on.
// `what` serves only the error message.
std::string_view XmlReader::ReadName(std::string_view what) {
  const std::size_t start = position_;
  if (!IsNameStart(Peek())) Fail(String(what) + " is missing");
  while (IsNameCharacter(Peek())) ++position_;
  return document_.substr(start, position_ - start);
}

bool XmlReader::Skip(std::string_view text) {
  if (!LooksAt(text)) return false;
  position_ += text.size();
  return true;
}

bool XmlReader::SkipSpace() {
  const std::size_t start = position_;
  while (IsSpace(Peek())) ++position_;
  return position_ != start;
}

void XmlReader::FailAt(std::size_t place, std::string_view what) const {
  std::size_t line = 1;
  for (std::size_t i = 0; i < place && i < document_.size(); ++i) {
    // A carriage return counts only when no line feed follows, so a two-character line end adds
    // one line, not two.
    if (document_[i] == '\n' || (document_[i] == '\r' && document_.substr(i + 1, 1) != "\n")) {
      ++line;
    }
  }
  throw EReadError("The form description is not well-formed XML at line " + std::to_string(line) +
                   ": " + String(what) + ".");
}

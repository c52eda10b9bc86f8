/*
 * Takes one literal apart into kind, value, radix and suffix. A digit leads to the number branch
 * and anything else to the quoted one, where the word before the quote picks the kind and whether
 * escapes count. The steps consume the caller's scanner directly and collect the resolved text in
 * one builder. `kind_` has to be set before any character is read, since it decides which bytes
 * and escapes are admitted.
 */
#include "tokens/literal.h"

#include "tokens/text.h"

namespace quarn {
namespace {

struct Opening {
  std::string_view prefix;
  LiteralKind kind;
  bool raw;
};

constexpr Opening STRING_OPENINGS[] = {
    {"", LiteralKind::String, false},      {"r", LiteralKind::String, true},
    {"b", LiteralKind::ByteString, false}, {"br", LiteralKind::ByteString, true},
    {"c", LiteralKind::CString, false},    {"cr", LiteralKind::CString, true},
};

struct Escape {
  std::string_view letter;
  char value;
};

constexpr Escape SIMPLE_ESCAPES[] = {{"n", '\n'},  {"r", '\r'}, {"t", '\t'}, {"0", '\0'},
                                     {"\\", '\\'}, {"'", '\''}, {"\"", '"'}};

constexpr std::size_t MAX_RAW_HASHES = 255;
constexpr std::size_t MAX_UNICODE_DIGITS = 6;

bool holds_bytes(LiteralKind kind) {
  return kind == LiteralKind::Byte || kind == LiteralKind::ByteString;
}

// Starting from `radix` lets a character that is no digit fail the same test as a digit that is
// too large, such as `8` in radix 8.
std::optional<unsigned> digit_value(char digit, unsigned radix) {
  unsigned value = radix;
  if (is_digit(digit)) value = digit - '0';
  if (digit >= 'a' && digit <= 'f') value = digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') value = digit - 'A' + 10;
  if (value >= radix) return std::nullopt;
  return value;
}

// Empty `digits` give 0, so the escape readers check the length themselves.
std::optional<std::size_t> digits_value(std::string_view digits, unsigned radix) {
  std::size_t total = 0;
  for (const char digit : digits) {
    const auto value = digit_value(digit, radix);
    // Tested before the multiplication, which could wrap. With 64 bits, 1844674407370955161 may be
    // followed by 5 but not by 6.
    if (!value || total > (SIZE_MAX - *value) / radix) return std::nullopt;
    total = total * radix + *value;
  }
  return total;
}

// 0x20AC has two trailing bytes: the first byte is 0xE0 | 0x2 = 0xE2, then the lower bits go out
// six at a time as 0x82 and 0xAC.
void append_utf8(TextBuilder& text, std::size_t code) {
  constexpr unsigned LEADING_BITS[] = {0x00, 0xC0, 0xE0, 0xF0};
  int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  text.push(static_cast<char>(LEADING_BITS[trailing] | code >> (6 * trailing)));
  while (trailing-- > 0) text.push(static_cast<char>(0x80 | (code >> (6 * trailing) & 0x3F)));
}

// The dot of `1.` and `1.5`, but not of `1..2` or `1.max(2)`
bool at_decimal_point(Scanner ahead) {
  // The scanner came by value, so this only looks ahead. `1.e3` fails too, as `e3` is a word
  // behind the dot.
  return ahead.eat(".") && !ahead.at(".") && ahead.word().empty();
}

/// Reads one literal. Each step adds to its value, and tells whether the text was sound.
class LiteralReader {
 public:
  LiteralReader(Arena& arena, Scanner& scanner) : arena_(arena), scanner_(scanner), value_(arena) {}

  std::optional<Literal> read() {
    if (!(is_digit(scanner_.peek()) ? number() : quoted())) return std::nullopt;
    return Literal{kind_, value_.text(), radix_, scanner_.word()};
  }

 private:
  // `1_000`, `0xFF`, `1.5e-3`
  bool number() {
    kind_ = LiteralKind::Integer;
    radix_ = scanner_.eat("0x") ? 16 : scanner_.eat("0o") ? 8 : scanner_.eat("0b") ? 2 : 10;
    value_.append(digits(radix_));
    // `0x` alone leaves no value, and in `0b12` the digit 2 is left over.
    if (value_.text().empty() || is_digit(scanner_.peek())) return false;
    if (!at_decimal_point(scanner_) && !scanner_.at_one_of("eE")) return true;
    kind_ = LiteralKind::Float;
    // `0x1.5` and `0b1e3` get this far and are refused for their radix.
    return radix_ == 10 && fraction_and_exponent();
  }

  // `.5`, `e-3`, `.5e-3`
  bool fraction_and_exponent() {
    if (scanner_.eat(".")) digits(10);
    if (!scanner_.eat("e") && !scanner_.eat("E")) return true;
    if (scanner_.at_one_of("+-")) scanner_.bump();
    // Underscores don't count as digits: `1e_3` passes, `1e_` doesn't.
    return !digits(10).empty();
  }

  // `1_000`, given without its underscores
  std::string_view digits(unsigned radix) {
    TextBuilder run(arena_);
    while (scanner_.at("_") || digit_value(scanner_.peek(), radix)) {
      if (!scanner_.eat("_")) run.append(scanner_.bump());
    }
    return run.text();
  }

  // `"a"`, `br#"a"#`, `'a'`, `b'a'`
  bool quoted() {
    const std::string_view prefix = scanner_.word();
    if (scanner_.at("'")) {
      kind_ = prefix.empty() ? LiteralKind::Character : LiteralKind::Byte;
      return (prefix.empty() || prefix == "b") && quoted_character();
    }
    for (const Opening& opening : STRING_OPENINGS) {
      if (opening.prefix != prefix) continue;
      kind_ = opening.kind;
      if (!(opening.raw ? raw_string() : escaped_string())) return false;
      return kind_ != LiteralKind::CString || value_.text().find('\0') == std::string_view::npos;
    }
    return false;
  }

  // `'a'`
  bool quoted_character() {
    // `''` is refused here, and so are a bare line break and tab, which need an escape. A bare
    // carriage return fails in `plain_character`.
    return scanner_.eat("'") && !scanner_.at_one_of("'\n\t") && character_or_escape() &&
           scanner_.eat("'");
  }

  // `"a\tb"`
  bool escaped_string() {
    if (!scanner_.eat("\"")) return false;
    while (!scanner_.eat("\"")) {
      // A backslash at the end of a line swallows the break and the white space after it. It has
      // to be tried first, because `character_or_escape` knows no such escape.
      if (scanner_.eat("\\\n")) {
        while (scanner_.at_one_of(" \t\n\r")) scanner_.bump();
      } else if (!character_or_escape()) {
        return false;
      }
    }
    return true;
  }

  // `#"a\b"#`
  bool raw_string() {
    TextBuilder closing(arena_);
    closing.push('"');
    while (scanner_.eat("#")) closing.push('#');
    // `closing` is the quote plus its hashes: for `##"a"#b"##` it is `"##`, so the `"#` in the
    // middle is content.
    if (closing.text().size() > 1 + MAX_RAW_HASHES || !scanner_.eat("\"")) return false;
    while (!scanner_.eat(closing.text())) {
      if (!plain_character()) return false;
    }
    return true;
  }

  // `a`, `\n`, `\x7F`, `\u{20AC}`
  bool character_or_escape() {
    if (!scanner_.eat("\\")) return plain_character();
    if (scanner_.eat("x")) return hex_escape();
    if (scanner_.eat("u")) return unicode_escape();
    for (const Escape& escape : SIMPLE_ESCAPES) {
      if (!scanner_.eat(escape.letter)) continue;
      value_.push(escape.value);
      return true;
    }
    return false;
  }

  // `é`, but no carriage return
  bool plain_character() {
    // Failing at the end is also what stops the string loops when the closing quote is missing.
    if (scanner_.at_end() || scanner_.at("\r")) return false;
    if (holds_bytes(kind_) && !is_ascii(scanner_.peek())) return false;
    value_.append(scanner_.bump());
    return true;
  }

  // `7F`, behind `\x`
  bool hex_escape() {
    const Scanner start = scanner_;
    scanner_.bump();
    scanner_.bump();
    const std::string_view pair = scanner_.since(start);
    const auto code = digits_value(pair, 16);
    // `bump` takes whole characters and nothing at the end, so the pair may be shorter or longer
    // than two bytes.
    if (pair.size() != 2 || !code) return false;
    value_.push(static_cast<char>(*code));
    // Text stops at `\x7F`, but bytes and C strings may hold `\xFF`.
    return *code < 0x80 || holds_bytes(kind_) || kind_ == LiteralKind::CString;
  }

  // `{20AC}`, behind `\u`
  bool unicode_escape() {
    if (holds_bytes(kind_) || !scanner_.eat("{") || scanner_.at("_")) return false;
    const std::string_view run = digits(16);
    if (run.empty() || run.size() > MAX_UNICODE_DIGITS || !scanner_.eat("}")) return false;
    // Six hexadecimal digits are at most 0xFFFFFF, so there is always a value to dereference.
    const std::size_t code = *digits_value(run, 16);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    append_utf8(value_, code);
    return true;
  }

  Arena& arena_;
  Scanner& scanner_;
  LiteralKind kind_ = LiteralKind::Verbatim;
  unsigned radix_ = 10;
  TextBuilder value_;
};

}  // namespace

std::optional<std::size_t> Literal::to_usize() const { return digits_value(value, radix); }

std::optional<Literal> scan_literal(Arena& arena, Scanner& scanner) {
  return LiteralReader(arena, scanner).read();
}

}  // namespace quarn

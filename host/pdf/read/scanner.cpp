/*
 * Splits a content stream into operations by gathering operands until a keyword token names the
 * operator. nextToken feeds both next and the recursive pair readOperand and readItems, and notes
 * where each token began, so that operands and operations can carry views of their own source.
 * m_token holds just the latest token, so its text must be copied before another is read. After BI
 * the caller must switch to readInlineImage, since image data does not divide into tokens.
 */
#include "read/scanner.h"

#include "model/syntax.h"

#include <charconv>

namespace host::pdf {

namespace {

using namespace std::string_view_literals;

// The suffix keeps the NUL at the end, which a conversion from a plain literal would cut off.
constexpr std::string_view WHITE_SPACE = " \n\r\t\f\0"sv;

// Bounds on the memory that a hostile page can claim.
constexpr std::size_t MOST_TOKENS = 40'000'000;
constexpr std::size_t MOST_ITEMS = 100'000;
constexpr int DEEPEST_OPERAND = 32;
constexpr double MOST_INLINE_PIXELS = 50e6;

} // namespace

Scanner::Scanner(const PdfFile& file, std::string_view content)
    : m_file(file), m_content(content), m_stream(file.engine().openMemory(content))
{
    pdf_lexbuf_init(file.engine().context(), &m_token, PDF_LEXBUF_SMALL);
}

Scanner::~Scanner()
{
    // A long token makes the buffer grow on the heap, so it has to be given back.
    pdf_lexbuf_fin(m_file.engine().context(), &m_token);
}

bool Scanner::next(Operation& operation)
{
    const std::size_t start = position();
    operation.operands.clear();
    for (pdf_token token = nextToken(); token != PDF_TOK_KEYWORD; token = nextToken()) {
        // Name and source then still hold what the previous operation left there.
        if (token == PDF_TOK_EOF)
            return false;
        if (operation.operands.size() == MOST_ITEMS)
            throw HostError("an operator has too many operands");
        operation.operands.push_back(readOperand(token));
    }
    operation.name = m_token.scratch;
    operation.source = sourceSince(start);
    return true;
}

pdf_token Scanner::nextToken()
{
    if (++m_tokenCount > MOST_TOKENS)
        throw HostError("its content is too long");
    // White space before the token may be included; sourceSince trims it.
    m_tokenStart = position();
    return m_file.engine().call(pdf_lex, m_stream.get(), &m_token);
}

Operand Scanner::readOperand(pdf_token token, int depth)
{
    // Reading nested items overwrites m_tokenStart, so it is kept here first.
    const std::size_t start = m_tokenStart;
    Operand operand;
    switch (token) {
    case PDF_TOK_INT:
    case PDF_TOK_REAL:
        operand.kind = Operand::Kind::Number;
        operand.number = readNumber(token);
        break;
    case PDF_TOK_NAME:
        operand.kind = Operand::Kind::Name;
        operand.text = m_token.scratch;
        break;
    case PDF_TOK_STRING:
        operand.kind = Operand::Kind::String;
        // A string can contain NUL bytes, so its length must be passed.
        operand.text.assign(m_token.scratch, m_token.len);
        break;
    case PDF_TOK_OPEN_ARRAY:
        operand.kind = Operand::Kind::Array;
        operand.items = readItems(PDF_TOK_CLOSE_ARRAY, depth + 1);
        break;
    case PDF_TOK_OPEN_DICT:
        operand.kind = Operand::Kind::Dictionary;
        // The entries are read only to check them and get past them; the operand keeps its source
        // alone.
        readItems(PDF_TOK_CLOSE_DICT, depth + 1);
        break;
    case PDF_TOK_TRUE:
    case PDF_TOK_FALSE:
    case PDF_TOK_NULL:
        break;
    // A stray closing bracket lands here, as does a keyword or the end of the content inside an
    // array, which is what stops readItems there.
    default:
        throw HostError("its content has a syntax error");
    }
    operand.source = sourceSince(start);
    return operand;
}

Operands Scanner::readItems(pdf_token closing, int depth)
{
    Operands items;
    for (pdf_token token = nextToken(); token != closing; token = nextToken()) {
        // In "[[1]]" the 1 is read at depth 2. Items at depth 32 still pass, those at 33 raise.
        if (depth > DEEPEST_OPERAND || items.size() == MOST_ITEMS)
            throw HostError("an operand is too large");
        items.push_back(readOperand(token, depth));
        // An array inside an array keeps just its source, so nested items do not pile up in
        // memory.
        items.back().items = {};
    }
    return items;
}

double Scanner::readNumber(pdf_token token) const
{
    // MuPDF's own value is a float, so it serves only for spellings such as "--1" that need its leniency.
    std::string_view text = m_token.scratch;
    // std::from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.end())
        value = token == PDF_TOK_INT ? static_cast<double>(m_token.i) : m_token.f;
    // Negating the comparison makes it catch NaN as well.
    if (!(std::abs(value) <= LARGEST_REAL))
        throw HostError("a number is out of range");
    return value;
}

InlineImage Scanner::readInlineImage(const FileObject& resources)
{
    // The header is read twice from here: by next, which ends at ID and gives keys and values in
    // turn, then by skipImageData.
    const std::size_t start = position();
    Operation header;
    if (!next(header) || header.name != "ID")
        throw HostError("an inline image has no data");

    InlineImage image;
    for (std::size_t i = 0; i + 1 < header.operands.size(); i += 2)
        if (header.operands[i].text == "CS" || header.operands[i].text == "ColorSpace")
            image.colorSpace = header.operands[i + 1];
    skipImageData(start, resources);
    image.source = sourceSince(start);
    return image;
}

void Scanner::skipImageData(std::size_t dictionaryStart, const FileObject& resources)
{
    // The data can hold anything, "EI" too. Only decoding it tells where it ends.
    const Engine& engine = m_file.engine();
    seek(dictionaryStart);
    const auto dictionary = FileObject::make(engine, pdf_parse_dict, m_file.get(), m_stream.get(), &m_token);
    const auto extent = [&](const char* key, const char* abbreviation) {
        return std::max(dictionary[key].number(), dictionary[abbreviation].number());
    };
    // 7000 by 7000 pixels pass, 10000 by 6000 raise. This must come before the image is loaded.
    if (extent("Width", "W") * extent("Height", "H") > MOST_INLINE_PIXELS)
        throw HostError("an inline image is too large");

    // One white-space character, or a CR LF pair, parts ID from the data and does not belong to
    // it.
    seek(position() + (m_content.substr(position()).starts_with("\r\n") ? 2 : 1));
    // The image is dropped at once; the call serves to move the stream over the data.
    engine.make(fz_drop_image, pdf_load_inline_image, m_file.get(), resources.get(), dictionary.get(), m_stream.get());

    // The search starts where decoding stopped. An "EI" that runs on into other characters, as in
    // "EIx", is passed over.
    for (std::size_t end = position(); (end = m_content.find("EI", end)) != m_content.npos;) {
        end += 2;
        if (end == m_content.size() || m_content[end] == '/' || WHITE_SPACE.find(m_content[end]) != WHITE_SPACE.npos)
            return seek(end);
    }
    throw HostError("an inline image has no end");
}

void Scanner::seek(std::size_t offset)
{
    m_file.engine().call(fz_seek, m_stream.get(), static_cast<std::int64_t>(offset), SEEK_SET);
}

std::string_view Scanner::sourceSince(std::size_t start) const
{
    // From offset 1 of "q  1 w" this gives "1 w". The minimum yields an empty view when only white
    // space is left, where substr would otherwise raise.
    start = std::min(m_content.find_first_not_of(WHITE_SPACE, start), position());
    return m_content.substr(start, position() - start);
}

} // namespace host::pdf

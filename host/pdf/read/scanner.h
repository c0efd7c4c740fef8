#pragma once

#include "engine/pdffile.h"

namespace host::pdf {

struct Operand
{
    /// The letters are those of the operators' signatures.
    enum class Kind : char
    {
        Number = 'n',
        Name = '/',
        String = 's',
        Array = 'a',
        Dictionary = 'd',
        Other = '?',
    };

    Kind kind = Kind::Other;
    double number = 0;
    std::string text;           ///< of a name or string, decoded
    std::vector<Operand> items; ///< of an array
    std::string_view source;
};

using Operands = std::vector<Operand>;

struct Operation
{
    std::string name;
    Operands operands;
    std::string_view source;
};

/// An inline image's source, from after BI up to and with EI.
struct InlineImage
{
    std::string_view source;
    Operand colorSpace; ///< a name within `source`, or of another kind
};

/// Groups the tokens of a content stream into operations. Raises where they make no sense.
class Scanner
{
public:
    /// `content` must outlive the scanner and all that it gives.
    Scanner(const PdfFile& file, std::string_view content);
    Scanner(const Scanner&) = delete;
    ~Scanner();

    /// False at the end.
    bool next(Operation& operation);

    /// To be called after the operation BI.
    InlineImage readInlineImage(const FileObject& resources);

private:
    pdf_token nextToken();
    Operand readOperand(pdf_token token, int depth = 0);
    Operands readItems(pdf_token closing, int depth);
    double readNumber(pdf_token token) const;
    void skipImageData(std::size_t dictionaryStart, const FileObject& resources);

    std::size_t position() const { return m_stream->rp - asBytes(m_content); }
    void seek(std::size_t offset);
    std::string_view sourceSince(std::size_t start) const;

    const PdfFile& m_file;
    std::string_view m_content;
    Owned<fz_stream> m_stream;
    pdf_lexbuf m_token{};
    std::size_t m_tokenStart = 0;
    std::size_t m_tokenCount = 0;
};

} // namespace host::pdf

/*
 * Reads and edits the objects of a PDF file through MuPDF, with one counted reference held by each
 * FileObject. Nearly all questions go through `ask`, which turns MuPDF's errors into HostError,
 * and the compound readers are built from `size`, `at` and `number`.
 */
#include "engine/fileobject.h"

#include <charconv>

namespace host::pdf {

// Takes a reference of its own, so the caller keeps the one it had, and `make` can let its own go
// straight away.
FileObject::FileObject(const Engine& engine, pdf_obj* borrowed)
    : m_engine(&engine), m_object(pdf_keep_obj(engine.context(), borrowed), {engine.context(), pdf_drop_obj})
{
}

double FileObject::number() const
{
    // MuPDF keeps a float. Its shortest spelling gives 0.1 back, where widening would give 0.10000000149.
    char digits[32];
    double value = 0;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), ask(pdf_to_real)).ptr, value);
    // Infinities and NaN become zero, so callers can calculate with the result.
    return std::isfinite(value) ? value : 0;
}

Rect FileObject::rect() const
{
    Rect rect;
    // Any two opposite corners will do, as the rectangle is extended to take in both. Entries
    // after the fourth are ignored.
    if (size() >= 4) {
        rect.include(Point{at(0).number(), at(1).number()});
        rect.include(Point{at(2).number(), at(3).number()});
    }
    return rect;
}

Matrix FileObject::matrix() const
{
    if (size() < 6)
        return {};
    return {at(0).number(), at(1).number(), at(2).number(), at(3).number(), at(4).number(), at(5).number()};
}

std::vector<std::string> FileObject::keys() const
{
    std::vector<std::string> keys;
    for (int index = 0, count = ask(pdf_dict_len); index < count; ++index)
        keys.emplace_back(FileObject(*m_engine, ask(pdf_dict_get_key, index)).name());
    return keys;
}

void FileObject::put(const std::string& key, const FileObject& value)
{
    // This tests for a null pointer, which is what looking up an absent entry yields, so copying
    // such an entry erases the key.
    if (value.get())
        ask(pdf_dict_puts, key.c_str(), value.get());
    else
        erase(key);
}

void FileObject::appendData(std::string& bytes, std::size_t limit) const
{
    const auto stream = m_engine->make(fz_drop_stream, pdf_open_stream, get());
    unsigned char chunk[1 << 14];
    while (const std::size_t count = m_engine->call(fz_read, stream.get(), chunk, sizeof chunk)) {
        // The limit covers what `bytes` held before as well. With 90,000 bytes there and a limit
        // of 100,000, a chunk of 16,384 raises and is not appended.
        if (bytes.size() + count > limit)
            throw HostError("a stream is too long");
        bytes.append(reinterpret_cast<const char*>(chunk), count);
    }
    // A read that fails also ends the loop with a count of zero, and only this flag tells it from
    // the end of the data. What was decoded until then is already in `bytes`.
    if (stream->error)
        throw HostError("a stream is damaged");
}

std::string FileObject::spelling() const
{
    constexpr int TIGHT = 0;
    constexpr int ASCII = 1;
    std::size_t length = 0;
    // Given no buffer, MuPDF allocates one, which `fz_free` gives back. That function takes a void
    // pointer, hence the cast below.
    const auto text = m_engine->make(fz_free, pdf_sprint_obj, nullptr, 0, &length, get(), TIGHT, ASCII);
    return {static_cast<const char*>(text.get()), length};
}

} // namespace host::pdf

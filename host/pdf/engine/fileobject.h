#pragma once

#include "engine/engine.h"
#include "pdfgeometry.h"

#include <string>
#include <vector>

namespace host::pdf {

/// A reference to an object of an open file. Reading follows indirect references, and asking an object for what it
/// does not have gives null, zero or nothing.
class FileObject
{
public:
    FileObject(const Engine& engine, pdf_obj* borrowed);
    FileObject(const FileObject& other) : FileObject(*other.m_engine, other.get()) {}
    FileObject(FileObject&&) = default;
    FileObject& operator=(FileObject&&) = default;

    /// The result of a MuPDF function that hands over a reference.
    template <class Function, class... Arguments>
    static FileObject make(const Engine& engine, Function function, Arguments... arguments)
    {
        return {engine, engine.make(pdf_drop_obj, function, arguments...).get()};
    }

    pdf_obj* get() const { return m_object.get(); }

    bool isNull() const { return ask(pdf_is_null); }
    bool isNumber() const { return ask(pdf_is_number); }
    bool isArray() const { return ask(pdf_is_array); }
    bool isDictionary() const { return ask(pdf_is_dict); }
    bool isStream() const { return ask(pdf_is_stream); }

    int integer() const { return ask(pdf_to_int); }
    /// The decimal that the file most likely spelled.
    double number() const;
    std::string_view name() const { return ask(pdf_to_name); }
    /// Empty unless it is an array of four.
    Rect rect() const;
    /// The identity unless it is an array of six.
    Matrix matrix() const;

    int size() const { return ask(pdf_array_len); }
    FileObject at(int index) const { return {*m_engine, ask(pdf_array_get, index)}; }

    FileObject operator[](const std::string& key) const { return {*m_engine, ask(pdf_dict_gets, key.c_str())}; }
    /// Also looks in the parents of a page.
    FileObject inherited(pdf_obj* key) const { return {*m_engine, ask(pdf_dict_get_inheritable, key)}; }
    std::vector<std::string> keys() const;
    /// A null pointer as the value takes the key away.
    void put(const std::string& key, const FileObject& value);
    void erase(const std::string& key) { ask(pdf_dict_dels, key.c_str()); }

    /// Appends a stream's decoded data. Raises when it is broken or `bytes` would grow beyond `limit`.
    void appendData(std::string& bytes, std::size_t limit) const;

    /// As PDF spells it, with indirect references left as they are.
    std::string spelling() const;

private:
    template <class Function, class... Arguments>
    auto ask(Function function, Arguments... arguments) const
        -> std::invoke_result_t<Function, fz_context*, pdf_obj*, Arguments...>
    {
        return m_engine->call(function, get(), arguments...);
    }

    const Engine* m_engine;
    Owned<pdf_obj> m_object;
};

/// The name with which the definition of a colour space begins.
inline std::string_view familyOf(const FileObject& space)
{
    return space.isArray() ? space.at(0).name() : space.name();
}

} // namespace host::pdf

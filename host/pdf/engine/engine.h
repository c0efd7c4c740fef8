#pragma once

// The one door to MuPDF, whose errors are longjmps: they end here and go on as HostError.

#include "sdkbase.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <memory>
#include <string_view>

namespace host::pdf {

template <class T>
struct Dropper
{
    fz_context* context = nullptr;
    void (*drop)(fz_context*, T*) = nullptr;

    void operator()(T* object) const { drop(context, object); }
};

/// One reference to a MuPDF object. Its engine must outlive it.
template <class T>
using Owned = std::unique_ptr<T, Dropper<T>>;

/// A MuPDF context, with its caches. It prints nothing.
class Engine
{
public:
    Engine();

    /// Calls a MuPDF function, with the context as its first argument.
    template <class Function, class... Arguments>
    auto call(Function function, Arguments... arguments) const
    {
        using Result = decltype(function(m_context.get(), arguments...));
        if constexpr (std::is_void_v<Result>) {
            guard([&] { function(m_context.get(), arguments...); });
        } else {
            Result result{};
            guard([&] { result = function(m_context.get(), arguments...); });
            return result;
        }
    }

    /// Calls a function that hands over a reference, which `drop` gives back.
    template <class T, class Function, class... Arguments>
    Owned<T> make(void (*drop)(fz_context*, T*), Function function, Arguments... arguments) const
    {
        return Owned<T>(call(function, arguments...), {m_context.get(), drop});
    }

    /// Reads from `bytes`, which must outlive the stream.
    Owned<fz_stream> openMemory(std::string_view bytes) const;
    Owned<fz_buffer> makeBuffer(std::string_view bytes) const;

    /// Only for MuPDF functions that cannot fail.
    fz_context* context() const { return m_context.get(); }

private:
    template <class Step>
    void guard(const Step& step) const
    {
        runGuarded([](const void* closure) { (*static_cast<const Step*>(closure))(); }, &step);
    }

    void runGuarded(void (*run)(const void* closure), const void* closure) const;

    std::unique_ptr<fz_context, void (*)(fz_context*)> m_context;
};

inline const unsigned char* asBytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline std::string_view viewOf(const fz_buffer& buffer)
{
    return {reinterpret_cast<const char*>(buffer.data), buffer.len};
}

} // namespace host::pdf

#include "engine/engine.h"

#include <cstdlib>

namespace host::pdf {

namespace {

// A few bytes of a hostile file can ask for a picture of any size.
constexpr std::size_t LARGEST_ALLOCATION = std::size_t{3} << 29;

const fz_alloc_context BOUNDED_ALLOCATOR = {
    nullptr,
    [](void*, std::size_t size) { return size <= LARGEST_ALLOCATION ? std::malloc(size) : nullptr; },
    [](void*, void* old, std::size_t size) { return size <= LARGEST_ALLOCATION ? std::realloc(old, size) : nullptr; },
    [](void*, void* block) { std::free(block); },
};

} // namespace

Engine::Engine() : m_context(fz_new_context(&BOUNDED_ALLOCATOR, nullptr, FZ_STORE_DEFAULT), fz_drop_context)
{
    if (!m_context)
        throw std::bad_alloc();
    fz_set_error_callback(context(), nullptr, nullptr);
    fz_set_warning_callback(context(), nullptr, nullptr);
}

Owned<fz_stream> Engine::openMemory(std::string_view bytes) const
{
    return make(fz_drop_stream, fz_open_memory, asBytes(bytes), bytes.size());
}

Owned<fz_buffer> Engine::makeBuffer(std::string_view bytes) const
{
    auto buffer = make(fz_drop_buffer, fz_new_buffer, bytes.size());
    if (!bytes.empty())
        call(fz_append_data, buffer.get(), bytes.data(), bytes.size());
    return buffer;
}

void Engine::runGuarded(void (*run)(const void* closure), const void* closure) const
{
    // Between here and MuPDF there is nothing with a destructor, and nothing that throws.
    fz_try(context())
    {
        run(closure);
    }
    fz_catch(context())
    {
        throw HostError(fz_caught_message(context()));
    }
}

} // namespace host::pdf

#pragma once

// What page content refers to by name. Resources are plain values, so they outlive the file that they came from.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host::pdf {

/// A PDF object that belongs to no file.
struct CosValue
{
    enum class Kind
    {
        Text, ///< any object, as PDF spells it
        Array,
        Dictionary,
        Stream,
    };

    Kind kind = Kind::Text;
    std::string text;            ///< of a stream, its data
    std::vector<CosValue> items; ///< of a dictionary or stream, keys and values in turn

    static CosValue spelled(std::string text) { return {Kind::Text, std::move(text), {}}; }
    static CosValue name(std::string_view name);
};

/// Gives the text that stands for a stream.
using StreamSpeller = std::function<std::string(const std::string& dictionary, const std::string& data)>;

std::string spell(const CosValue& value, const StreamSpeller& spellStream);

/// The keys of a resource dictionary.
namespace category {
inline constexpr char COLOR_SPACE[] = "ColorSpace";
inline constexpr char EXT_GSTATE[] = "ExtGState";
inline constexpr char FONT[] = "Font";
inline constexpr char PATTERN[] = "Pattern";
inline constexpr char PROPERTIES[] = "Properties";
inline constexpr char SHADING[] = "Shading";
inline constexpr char XOBJECT[] = "XObject";
} // namespace category

/// The names that we give to resources are this and a number.
inline constexpr std::string_view OWN_PREFIX = "Quorvane";

/// A page of one of the files opened so far.
struct PageId
{
    std::uint64_t file = 0; ///< 0 for none
    int number = 0;

    bool operator==(const PageId&) const = default;
};

struct Resource
{
    const char* category = nullptr;
    CosValue value;
    PageId home;      ///< the page that it was read from, if any
    std::string name; ///< its name there, if any
};

using ResourcePtr = std::shared_ptr<const Resource>;

/// A resource that belongs to no page. Equal values give the same resource, so it compares by address.
ResourcePtr internResource(const char* category, CosValue value);

} // namespace host::pdf

/*
 * Turns PDF values into text, and uses that text as the key under which equal values share one
 * resource. `spell` works down through nested items and leaves streams to its caller, which lets
 * `internResource` put stream data straight into its key.
 */
#include "model/resource.h"

#include "model/syntax.h"

#include <unordered_map>

namespace host::pdf {

CosValue CosValue::name(std::string_view name)
{
    CosValue value;
    appendName(value.text, name);
    return value;
}

std::string spell(const CosValue& value, const StreamSpeller& spellStream)
{
    if (value.kind == CosValue::Kind::Text)
        return value.text;

    std::string items;
    for (const CosValue& item : value.items)
        items.append(spell(item, spellStream)).push_back(' ');
    if (value.kind == CosValue::Kind::Array)
        return '[' + items + ']';

    const std::string dictionary = "<<" + items + ">>";
    return value.kind == CosValue::Kind::Stream ? spellStream(dictionary, value.text) : dictionary;
}

ResourcePtr internResource(const char* category, CosValue value)
{
    // These are the few colours and overprint settings that a user works with, so they are simply kept.
    static std::unordered_map<std::string, ResourcePtr> known;

    // The length in front shows where the data ends, whatever bytes it holds: `abc` becomes
    // `3:abc`.
    const auto inPlace = [](const std::string& dictionary, const std::string& data) {
        return dictionary + std::to_string(data.size()) + ':' + data;
    };
    ResourcePtr& resource = known[category + spell(value, inPlace)];
    // The key was built above because `value` is moved away here.
    if (!resource)
        resource = std::make_shared<Resource>(Resource{category, std::move(value), {}, {}});
    return resource;
}

} // namespace host::pdf

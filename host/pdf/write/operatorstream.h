#pragma once

#include "model/element.h"
#include "model/outline.h"
#include "write/pageresources.h"

namespace host::pdf {

struct Name
{
    std::string_view text;
};

/// Spells operations into a content stream.
class OperatorStream
{
public:
    explicit OperatorStream(PageResources& resources) : m_resources(resources) {}

    template <class... Operands>
    void write(std::string_view op, const Operands&... operands)
    {
        (put(operands), ...);
        m_text.append(op).push_back('\n');
    }

    void writeOutline(const Outline& outline);

    // These write the operators that turn one state into another.
    /// All but the text state and the extended state.
    void changePaint(const GraphicState& from, const GraphicState& to);
    void changeText(const TextState& from, const TextState& to);

    std::string take() && { return std::move(m_text); }

private:
    struct ColorOperators;

    void put(double number);
    void put(Point point);
    void put(const Matrix& matrix);
    void put(const ColorValues& values);
    void put(const Dash& dash);
    void put(Name name);
    void put(const ResourcePtr& resource);
    void put(const Snippet& snippet);

    template <class Value>
    void change(std::string_view op, const Value& from, const Value& to);
    void changeColor(const ColorOperators& operators, const Color& from, const Color& to);

    PageResources& m_resources;
    std::string m_text;
};

} // namespace host::pdf

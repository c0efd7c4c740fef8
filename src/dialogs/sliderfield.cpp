/*
 * Keeps a slider and a text field on the same number. Scrolling and setValue write the slider's
 * number into the text, while typing moves the slider only when the text is a valid number. The
 * last valid text is remembered, and leaving the field brings it back.
 */
#include "sliderfield.h"

#include "controls.h"
#include "leadinginteger.h"

namespace {

constexpr int MIN_TEXT_WIDTH = 50;

// Listeners are optional, and calling an empty std::function would throw.
void call(const std::function<void()>& listener)
{
    if (listener)
        listener();
}

CustomTextCtrl* createText(wxWindow* parent, const SliderField::Format& format)
{
    CustomTextCtrl* text = createNumericText(parent, format.numericFlags, wxDefaultCoord, wxTE_RIGHT);
    text->SetMaxLength(format.maxLength);
    const int width = text->GetSizeFromText(wxString('0', format.maxLength)).x;
    text->SetMinSize({std::max(width, MIN_TEXT_WIDTH), wxDefaultCoord});
    return text;
}

} // namespace

SliderField::SliderField(wxWindow* parent, const Format& format)
    : wxBoxSizer(wxHORIZONTAL), m_slider(new wxSlider(parent, wxID_ANY, format.minimum, format.minimum, format.maximum,
                                                      wxDefaultPosition, {format.sliderWidth, wxDefaultCoord})),
      m_text(createText(parent, format))
{
    Add(m_slider, rowItem().Proportion(1));
    Add(m_text, rowItem());
    setValue(format.minimum);

    m_slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { onScroll(); });
    m_text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { onText(); });
    m_text->Bind(EVT_CUSTOM_TEXT_FOCUS_SET, [this](wxCommandEvent&) { call(onEntered); });
    m_text->Bind(EVT_CUSTOM_TEXT_FOCUS_LOST, [this](wxCommandEvent&) { commit(); });
}

int SliderField::getValue() const
{
    return m_slider->GetValue();
}

void SliderField::setValue(int value)
{
    m_slider->SetValue(std::clamp(value, m_slider->GetMin(), m_slider->GetMax()));
    m_lastValidText = std::to_string(getValue());
    // ChangeValue sends no wxEVT_TEXT, so onText does not run and no listener is called. With a
    // range of 0 to 100, setValue(150) leaves 100 in both controls.
    m_text->ChangeValue(m_lastValidText);
}

void SliderField::commit()
{
    // A valid "12.5" stays as typed, because the remembered text is compared and not the slider's
    // 12. The listener is called even if nothing has changed.
    if (m_text->GetValue() != m_lastValidText)
        m_text->ChangeValue(m_lastValidText);
    call(onSettled);
}

bool SliderField::isValidNumber(const wxString& text) const
{
    double number = 0;
    // ToCDouble expects a decimal point whatever the locale, and fails on an empty text or one
    // with trailing characters.
    return CustomNumericValidator::isValidMinusSign(text) && CustomNumericValidator::isValidDecimalPoint(text) &&
           text.ToCDouble(&number) && number >= m_slider->GetMin() && number <= m_slider->GetMax();
}

void SliderField::onText()
{
    if (!isValidNumber(m_text->GetValue()))
        return;
    m_lastValidText = m_text->GetValue();
    m_slider->SetValue(leadingInteger(m_lastValidText.utf8_string()));
    call(onTyped);
}

void SliderField::onScroll()
{
    setValue(m_slider->GetValue());
    call(onSettled);
}

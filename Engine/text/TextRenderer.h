#pragma once

#include "Engine/scene/MeshRenderer.h"
#include "Engine/text/NumberFormat.h"
#include "Engine/text/TextLayout.h"

namespace zeph {

/// Text in its node's x-y plane, to be read from -z. It is laid out at the end of a frame in which
/// it changed, and at no other time. Without a font it shows nothing.
class TextRenderer : public MeshRenderer {
public:
    /// Also takes the font's own material.
    void SetFont(const Shared<Font>& font);
    void SetFontSize(float size) { Change(m_FontSize, size); }
    void SetWeight(FontWeight weight) { Change(m_Style.Weight, weight); }
    void SetSpaceWidth(float ems) { Change(m_Style.SpaceWidth, ems); }
    void SetAlignment(TextAlign align) { Change(m_Align, align); }
    void SetColour(Colour colour) { Change(m_Colour, colour); }
    /// A thin, soft rim that sets the glyphs off from whatever is behind them.
    void SetHalo(bool halo) { Change(m_Halo, halo); }
    /// What the text is aligned in, in the node's frame. Text is not clipped to it.
    void SetBox(const Box2& box) { Change(m_Box, box); }

    void SetText(std::string_view text) { Change(m_Text, text); }

    /// These two are for live numbers, and set digits of one width so that the text does not
    /// shiver. The first shows `form` with each "{0:N}" replaced by `value` to N decimals.
    void SetText(std::string_view form, float value);
    template <class... Args>
    void Format(fmt::format_string<Args...> format, Args&&... args) {
        fmt::memory_buffer text;
        fmt::format_to(fmt::appender(text), format, std::forward<Args>(args)...);
        SetFigures(text);
    }

    const std::string& GetText() const { return m_Text; }
    Colour GetColour() const { return m_Colour; }

protected:
    /// `emPerSize` is the length of an em, in the node's units, at font size 1.
    explicit TextRenderer(float emPerSize);

private:
    void OnLateFrame() override;
    void SetFigures(const fmt::memory_buffer& text);

    template <class Field, class Value>
    void Change(Field& field, const Value& value) {
        if (field == value) return;
        field = value;
        m_Changed = true;
    }

    const float m_EmPerSize;
    Shared<Font> m_Font;
    float m_FontSize = 1;
    TextStyle m_Style;
    TextAlign m_Align = TextAlign::Left;
    Colour m_Colour = White;
    bool m_Halo = false;
    Box2 m_Box;
    std::string m_Text;
    bool m_Changed = false;
};

}  // namespace zeph

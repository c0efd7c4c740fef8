#pragma once

#include "model/content.h"
#include "model/path.h"
#include "read/sourceresources.h"
#include "read/textcursor.h"

#include <unordered_map>

namespace host::pdf {

/// Turns a page's content streams into elements.
///
/// The state, the marked content and the text object are followed apart, since real content does not nest them
/// neatly. What viewers and presses would not all read alike is refused, because writing it back would pick one
/// reading for all of them.
class ContentReader
{
public:
    /// Raises, with the cause as half a sentence, for a page that cannot be read faithfully.
    static std::shared_ptr<Content> read(const PdfFile& file, PageId page);

private:
    static constexpr std::size_t MOST_ELEMENTS = 2'000'000;

    struct Operator
    {
        /// The Operand::Kind of each operand, with '*' for any kind; nothing when it checks them itself.
        std::optional<std::string_view> signature;
        void (*run)(ContentReader& reader, const Operands& operands);
    };
    using OperatorTable = std::unordered_map<std::string_view, Operator>;

    /// What `q` saves.
    struct Frame
    {
        Placement placement;
        StatePtr state = initialState();
        bool hasOwnClip = false; ///< whether the clip was narrowed since the last `q`
    };

    /// Runs on their way into one text.
    struct PendingText
    {
        Placement placement;
        std::vector<TextRun> runs;
    };

    ContentReader(const PdfFile& file, PageId page);

    // contentreader_operators.cpp
    static const OperatorTable& operators();
    static OperatorTable stateOperators();
    static OperatorTable colorOperators();
    static OperatorTable pathOperators();
    static OperatorTable textOperators();
    static OperatorTable objectOperators();

    // contentreader.cpp
    void execute(const Operation& operation);
    void add(std::shared_ptr<Element> element);
    void addVerbatim(ElementType type, Snippet snippet, const Rect& extent = {}, const Matrix& extentToPage = {},
                     bool isHidden = false);
    void addSegment(PathOp op, const Operands& operands);
    void paintPath(PaintOp paintOp);
    Path* findFilledHalf() const;
    std::shared_ptr<Text> findFilledClip() const;
    void closeAndPaintPath(PaintOp paintOp);
    void showText(const Operand& shown);
    StatePtr strokingStateOf(const StatePtr& state);
    void startNextLine();
    void flushText();
    void endTextObject();
    void paintXObject(const std::string& name);
    bool isGroupCover(const std::string& name, const FileObject& form) const;
    void readGroupCover(const FileObject& form);
    void paintShading(const std::string& name);
    void paintInlineImage();
    Snippet readProperties(const Operand& properties);
    void markPoint(const Operand& tag, const Operand& properties);
    void beginContainer(const Operand& tag, const Operand* properties);
    void endContainer();

    // contentreader_state.cpp
    GraphicState& changeState();
    void save();
    void restore();
    void transform(const Matrix& step);
    void narrowClip(std::shared_ptr<Element> shape);
    void setDash(const Operands& operands);
    void applyStateDictionary(const std::string& name);
    void setColorSpace(Color GraphicState::*color, const std::string& name);
    void setColor(Color GraphicState::*color, const Operands& operands);
    void setDeviceColor(Color GraphicState::*color, const char* space, const Operands& operands);

    const PdfFile& m_file;
    Rect m_mediaBox;
    std::string m_source;
    Scanner m_scanner;
    Scanner* m_activeScanner = &m_scanner; ///< the page's, or that of a group of ours
    SourceResources m_resources;

    Frame m_frame;
    std::vector<Frame> m_savedFrames;
    std::shared_ptr<Content> m_page = std::make_shared<Content>();
    std::vector<Content*> m_openContents{m_page.get()};
    std::size_t m_elementCount = 0;
    int m_compatibilityDepth = 0;
    bool m_isPastStrayRestore = false; ///< a `Q` found nothing to restore

    Outline m_outline;
    std::optional<PaintOp> m_clipRule;
    TextCursor m_cursor;
    PendingText m_text;
    PendingText m_clippingText;
    std::pair<StatePtr, StatePtr> m_strokingState; ///< the last state that `strokingStateOf` changed, and the change
};

} // namespace host::pdf

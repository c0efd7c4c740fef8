#pragma once

#include "comenvironment.h"
#include "sdk.h"

inline constexpr int NO_PAGE = -1;

/// The host's active document. Raises ERROR_UNEXPECTED when there is none.
AVDoc activeDocument();

/// The settings store's current document. Raises ERROR_UNEXPECTED when there is none.
AVDoc currentDocument();

/// A page, acquired for as long as this object lives.
class Page
{
public:
    /// `number` starts at 0.
    Page(AVDoc document, int number);
    /// The page that the view shows.
    explicit Page(AVPageView view);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page();

    PDPage handle() const { return m_page; }
    PDDoc document() const { return m_document; }
    int number() const { return m_number; }

    ASFixedRect cropBox() const { return PDPageGetCropBox(m_page); }
    int rotation() const { return PDPageGetRotate(m_page); }

    /// Sets the page's content back on it and announces the change. Cheap: the host writes it when it needs it.
    void commit() const;

private:
    PDDoc m_document;
    int m_number;
    PDPage m_page;
};

/// A page and its content, acquired for as long as this object lives.
class PageContent : public Page
{
public:
    using Page::Page;
    ~PageContent();

    PDEContent content() const { return m_content; }

private:
    PDEContent m_content = PDPageAcquirePDEContent(handle());
};

#pragma once

#include "contentwalk.h"
#include "ocmsimplepathdrafter.h"
#include "pagecontent.h"

#include <string>
#include <vector>

/// A selected spot object, as it is handed to the anchor reduction.
struct TargetPathElementStruct
{
    Ref<PDEPath> element{};        ///< the very path that the object's container holds
    Ref<PDEPath> outlineElement{}; ///< its selection outline
    int containerIndex = NO_INDEX;
    ContainerPath containerPath{};
    int pageNumber = NO_PAGE;
    std::string outlineTag{}; ///< of the container that holds the outline; empty when there is none
};

/// Shows reduced paths in the place of the targets, and keeps them or puts the originals back.
///
/// The targets' containers are exchanged, never changed, because earlier undo entries may hold them.
class OCMSimplePathDesigner
{
public:
    /// Called once. A target whose path does not stand at its place is left out. Remembers the view's zoom and
    /// position.
    void setTargets(const std::vector<TargetPathElementStruct>& targets, AVPageView pageView);

    /// Always starts from the originals. A tolerance of 0 shows them, and so does a path that cannot be reduced.
    void simplifyPaths(double epsilon);
    void resetPaths();
    /// Registers what the page shows now as one undo entry.
    void commit();

    /// Centres the targets in the view, with some room around them.
    void zoomToTargets() const;
    void restoreView() const;

private:
    struct Target : TargetPathElementStruct
    {
        Ref<PDEContainer> original;
        Ref<PDEContainer> shown;
    };

    void simplifyTarget(Target& target);
    void restoreOriginal(Target& target);
    void replaceInPage(PDEPath outline, PDEContainer object, Target& target);
    ASFixedRect getTargetsBounds() const;
    AVDoc document() const { return AVPageViewGetAVDoc(m_pageView); }

    std::vector<Target> m_targets;
    OCMSimplePathDrafter m_drafter;
    AVDevRect m_aperture;
    ASFixed m_zoom = 0;
    AVPageView m_pageView = nullptr;
};

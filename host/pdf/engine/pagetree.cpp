/*
 * Flattens a page tree into a list of its leaves, in document order. One TreeWalk descends from
 * the root, and its list of pages and its set of visited Kids arrays are shared by the whole
 * recursion. A branch's Count is settled after its children, so inner branches are right before
 * outer ones are compared.
 */
#include "engine/pagetree.h"

#include <set>

namespace host::pdf {

namespace {

constexpr int DEEPEST_TREE = 1000;

bool isBranch(const FileObject& node)
{
    const FileObject type = node["Type"];
    return type.isNull() ? !node["Kids"].isNull() && node["MediaBox"].isNull() : type.name() == "Pages";
}

/// MuPDF's own walk has no bound on its time or depth, and its lookups start anew for every page.
struct TreeWalk
{
    const Engine& engine;
    std::vector<FileObject> pages{};
    std::set<pdf_obj*> listsSeen{};

    void visit(FileObject branch, int depth)
    {
        const FileObject kids = branch["Kids"];
        if (depth > DEEPEST_TREE ||
            (kids.isArray() && !listsSeen.insert(engine.call(pdf_resolve_indirect_chain, kids.get())).second))
            throw HostError("its page tree has no end");

        const auto first = std::ssize(pages);
        for (int index = 0; index < kids.size(); ++index) {
            if (FileObject kid = kids.at(index); isBranch(kid))
                visit(std::move(kid), depth + 1);
            else
                pages.push_back(std::move(kid));
        }

        const auto found = std::ssize(pages) - first;
        // With 3 pages found, a Count of 2 drops the last of them, while a Count of 5, 0 or -1 is
        // rewritten to 3.
        const int claimed = branch["Count"].integer();
        if (claimed > 0 && claimed <= found)
            pages.erase(pages.begin() + first + claimed, pages.end());
        else if (claimed != found)
            branch.put("Count", FileObject::make(engine, pdf_new_int, found));
    }
};

} // namespace

std::vector<FileObject> collectPages(const Engine& engine, const FileObject& root)
{
    TreeWalk walk{engine};
    walk.visit(root, 0);
    return std::move(walk.pages);
}

} // namespace host::pdf

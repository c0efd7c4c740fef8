#include "gcgraph2.h"

#include "platformmemory.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

template <class Element>
void clearAndReserve(std::vector<Element>& elements, size_t count)
{
    elements.clear();
    elements.reserve(count);
    platform::preferLargePages(elements.data(), count * sizeof(Element));
}

} // namespace

/// Grows one tree from each terminal, pushes flow along the path on which they meet, and repairs the trees. The
/// trees stay with the graph, so that a later search can start from them.
template <class TWeight>
class GCGraph<TWeight>::Search
{
public:
    explicit Search(GCGraph& graph)
        : m_graph(graph), m_vtcs(graph.vtcs.data()), m_edges(graph.edges.data()), m_firstActive(graph.firstActive),
          m_lastActive(graph.lastActive), m_orphans(std::move(graph.orphans)), m_now(graph.now)
    {
    }

    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    ~Search()
    {
        m_graph.firstActive = m_firstActive;
        m_graph.lastActive = m_lastActive;
        m_graph.orphans = std::move(m_orphans);
        m_graph.now = m_now;
    }

    void run()
    {
        if (m_graph.isSolved) {
            adoptOrphans();
        } else {
            gatherSourceWeights();
            plantTrees();
        }
        for (int bridge = growTrees(); bridge != NO_EDGE; bridge = growTrees()) {
            augment(bridge);
            adoptOrphans();
        }
        m_graph.isSolved = true;
    }

    /// Puts a vertex whose terminal weight has changed where the new weight wants it, and marks what that unsettles.
    /// Where the flow through a terminal link has come to exceed its capacity, the weight has turned to the other
    /// terminal: that is the network with the excess added to both of the vertex's capacities, whose cuts all cost
    /// that much more, and `flow` leaves the excess out.
    void replant(Vtx& v)
    {
        if (v.weight == 0) {
            if (v.parent == TERMINAL)
                makeOrphan(v);
            return;
        }
        const uchar tree = v.weight < 0 ? SINK_TREE : SOURCE_TREE;
        if (v.parent == TERMINAL && v.t == tree)
            return;
        if (v.parent != PARENT_NULL && v.t != tree)
            leaveTree(v);
        v.t = tree;
        v.parent = TERMINAL;
        v.ts = m_now;
        v.dist = 1;
        activate(v);
    }

private:
    static constexpr int UNREACHABLE = std::numeric_limits<int>::max();

    /// Of the pair that `toParent` belongs to, the edge by which flow runs in `tree`: away from the source, towards
    /// the sink.
    static int alongFlow(int toParent, uchar tree) { return toParent ^ tree ^ 1; }

    bool canCarry(int toParent, uchar tree) const { return m_edges[alongFlow(toParent, tree)].weight != 0; }
    int indexOf(const Vtx& v) const { return int(&v - m_vtcs); }
    Vtx& parentOf(const Vtx& v) const { return m_vtcs[v.parentVtx]; }
    Vtx& endOf(int edge) const { return m_vtcs[m_edges[edge].dst]; }

    void activate(Vtx& v)
    {
        if (v.next != NOT_ACTIVE)
            return;
        (m_firstActive == END_OF_LIST ? m_firstActive : m_vtcs[m_lastActive].next) = indexOf(v);
        v.next = END_OF_LIST;
        m_lastActive = indexOf(v);
    }

    void makeOrphan(Vtx& v)
    {
        v.parent = ORPHAN;
        m_orphans.push_back(indexOf(v));
    }

    /// Blank paper can lean to the source ever so slightly, and each of its pixels would then need a long path of its
    /// own to the sink. Passing a weight on along an edge changes the capacity of no cut, so small ones are first
    /// swept together.
    void gatherSourceWeights()
    {
        for (Vtx& v : m_graph.vtcs) {
            for (int ei = v.first; ei != NO_EDGE && v.weight > 0; ei = m_edges[ei].next) {
                const Edge& edge = m_edges[ei];
                if (edge.dst > indexOf(v) && v.weight <= edge.weight / 2) {
                    const TWeight moved = std::exchange(v.weight, 0);
                    push(ei, moved);
                    Vtx& u = m_vtcs[edge.dst];
                    if (u.weight <= 0)
                        m_graph.flow += std::min(moved, -u.weight);
                    u.weight += moved;
                }
            }
        }
    }

    void plantTrees()
    {
        for (Vtx& v : m_graph.vtcs) {
            if (v.weight == 0)
                continue;
            v.parent = TERMINAL;
            v.dist = 1;
            v.t = v.weight < 0 ? SINK_TREE : SOURCE_TREE;
            activate(v);
        }
    }

    /// An edge with capacity from the source tree to the sink tree, or NO_EDGE when the flow is maximal.
    int growTrees()
    {
        while (m_firstActive != END_OF_LIST) {
            Vtx& v = m_vtcs[m_firstActive];
            if (v.parent != PARENT_NULL) {
                // The vertex stays active: it may touch the other tree again.
                if (const int bridge = growFrom(v); bridge != NO_EDGE)
                    return bridge;
            }
            m_firstActive = v.next;
            v.next = NOT_ACTIVE;
        }
        return NO_EDGE;
    }

    int growFrom(const Vtx& v)
    {
        const uchar tree = v.t;
        for (int ei = v.first; ei != NO_EDGE; ei = m_edges[ei].next) {
            const int back = ei ^ 1;
            if (!canCarry(back, tree))
                continue;
            Vtx& u = endOf(ei);
            if (u.parent == PARENT_NULL) {
                hangUnder(v, u, back);
                activate(u);
            } else if (u.t != tree) {
                return alongFlow(back, tree);
            } else if (u.dist > v.dist + 1 && u.ts <= v.ts) {
                hangUnder(v, u, back);
            }
        }
        return NO_EDGE;
    }

    void hangUnder(const Vtx& parent, Vtx& child, int toParent) const
    {
        child.t = parent.t;
        child.parent = toParent;
        child.parentVtx = indexOf(parent);
        child.ts = parent.ts;
        child.dist = parent.dist + 1;
    }

    void augment(int bridge)
    {
        Vtx& sourceEnd = endOf(bridge ^ 1);
        Vtx& sinkEnd = endOf(bridge);
        const TWeight minWeight = std::min({m_edges[bridge].weight, bottleneck(&sourceEnd), bottleneck(&sinkEnd)});
        push(bridge, minWeight);
        pushAlongTree(&sourceEnd, minWeight);
        pushAlongTree(&sinkEnd, minWeight);
        m_graph.flow += minWeight;
    }

    /// The least capacity between a vertex and its terminal.
    TWeight bottleneck(const Vtx* v) const
    {
        const uchar tree = v->t;
        TWeight least = std::numeric_limits<TWeight>::max();
        for (; v->parent != TERMINAL; v = &parentOf(*v))
            least = std::min(least, m_edges[alongFlow(v->parent, tree)].weight);
        return std::min(least, std::abs(v->weight));
    }

    void push(int edge, TWeight amount)
    {
        m_edges[edge].weight -= amount;
        m_edges[edge ^ 1].weight += amount;
    }

    void pushAlongTree(Vtx* v, TWeight amount)
    {
        const uchar tree = v->t;
        for (; v->parent != TERMINAL; v = &parentOf(*v)) {
            push(alongFlow(v->parent, tree), amount);
            if (!canCarry(v->parent, tree))
                makeOrphan(*v);
        }
        v->weight += tree == SOURCE_TREE ? -amount : amount;
        if (v->weight == 0)
            makeOrphan(*v);
    }

    void adoptOrphans()
    {
        ++m_now;
        while (!m_orphans.empty()) {
            Vtx& orphan = m_vtcs[m_orphans.back()];
            m_orphans.pop_back();
            // A new terminal weight may have given it a root meanwhile.
            if (orphan.parent == ORPHAN && !adopt(orphan))
                release(orphan);
        }
    }

    /// Hangs the orphan under the neighbour nearest to the terminal, if any still reaches it.
    bool adopt(Vtx& orphan)
    {
        const uchar tree = orphan.t;
        int toParent = NO_EDGE;
        int nearest = UNREACHABLE;
        for (int ei = orphan.first; ei != NO_EDGE; ei = m_edges[ei].next) {
            Vtx& u = endOf(ei);
            if (!canCarry(ei, tree) || u.t != tree || u.parent == PARENT_NULL)
                continue;
            const int distance = distanceToTerminal(&u);
            if (distance == UNREACHABLE)
                continue;
            rememberDistances(&u, distance);
            if (distance < nearest) {
                nearest = distance;
                toParent = ei;
            }
        }
        if (toParent == NO_EDGE)
            return false;
        hangUnder(endOf(toParent), orphan, toParent);
        return true;
    }

    int distanceToTerminal(Vtx* v) const
    {
        int steps = 0;
        for (; v->ts != m_now; v = &parentOf(*v), ++steps) {
            if (v->parent >= 0)
                continue;
            if (v->parent == PARENT_NULL)
                std::puts("maxflow error? ej == PARENT_NULL");
            if (v->parent != TERMINAL)
                return UNREACHABLE;
            v->ts = m_now;
            v->dist = 1;
            break;
        }
        return steps + v->dist;
    }

    /// Stamps the way to the terminal, so that later walks of this round stop where they join it.
    void rememberDistances(Vtx* v, int distance) const
    {
        for (; v->ts != m_now; v = &parentOf(*v)) {
            v->ts = m_now;
            v->dist = distance--;
        }
    }

    void release(Vtx& orphan)
    {
        orphan.parent = PARENT_NULL;
        orphan.ts = 0;
        leaveTree(orphan);
    }

    /// What a vertex leaving its tree leaves behind: its children become orphans, and neighbours that could regain
    /// it active.
    void leaveTree(const Vtx& v)
    {
        for (int ei = v.first; ei != NO_EDGE; ei = m_edges[ei].next) {
            Vtx& u = endOf(ei);
            if (u.t != v.t || u.parent == PARENT_NULL)
                continue;
            if (canCarry(ei, v.t))
                activate(u);
            if (u.parent >= 0 && &parentOf(u) == &v)
                makeOrphan(u);
        }
    }

    GCGraph& m_graph;
    Vtx* const m_vtcs;
    Edge* const m_edges;
    int m_firstActive;
    int m_lastActive;
    std::vector<int> m_orphans;
    int m_now;
};

template <class TWeight>
void GCGraph<TWeight>::create(size_t vtxCount, size_t edgeCount)
{
    clearAndReserve(vtcs, vtxCount);
    clearAndReserve(edges, edgeCount);
    clearAndReserve(terminals, vtxCount);
    flow = 0;
    isSolved = false;
    firstActive = END_OF_LIST;
    lastActive = END_OF_LIST;
    orphans.clear();
    now = 0;
}

template <class TWeight>
void GCGraph<TWeight>::setTermWeights(int i, TWeight sourceW, TWeight sinkW)
{
    requireVertex(i);
    TerminalWeights& given = terminals[i];
    if (given.source == sourceW && given.sink == sinkW)
        return;

    // The flow is what leaves the source less what could still leave it, so the part of it that runs through the
    // vertex changes with the capacities while the flow on the edges stays.
    Vtx& v = vtcs[i];
    const TWeight before = v.weight;
    const TWeight given0 = given.source - given.sink;
    const TWeight new0 = sourceW - sinkW;
    v.weight += new0 - given0;
    flow += std::min(sourceW, sinkW) - std::min(given.source, given.sink);
    flow += (std::max<TWeight>(new0, 0) - std::max<TWeight>(v.weight, 0)) -
            (std::max<TWeight>(given0, 0) - std::max<TWeight>(before, 0));
    given = {sourceW, sinkW};

    if (isSolved && v.weight != before)
        Search(*this).replant(v);
}

template <class TWeight>
TWeight GCGraph<TWeight>::maxFlow()
{
    Search(*this).run();
    return flow;
}

template <class TWeight>
void GCGraph<TWeight>::fail(const char* text)
{
    CV_Error(cv::Error::StsAssert, text);
}

template class GCGraph<double>;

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

/// Grows one tree from each terminal, pushes flow along the path on which they meet, and repairs the trees.
template <class TWeight>
class GCGraph<TWeight>::Search
{
public:
    explicit Search(GCGraph& graph) : m_graph(graph), m_vtcs(graph.vtcs.data()), m_edges(graph.edges.data()) {}

    void run()
    {
        gatherSourceWeights();
        plantTrees();
        for (int bridge = growTrees(); bridge != NO_EDGE; bridge = growTrees()) {
            augment(bridge);
            adoptOrphans();
        }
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
        (m_firstActive == END_OF_LIST ? m_firstActive : m_lastActive->next) = indexOf(v);
        v.next = END_OF_LIST;
        m_lastActive = &v;
    }

    void makeOrphan(Vtx& v)
    {
        v.parent = ORPHAN;
        m_orphans.push_back(&v);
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
                    push(ei, v.weight);
                    m_graph.addTermWeights(edge.dst, std::exchange(v.weight, 0), 0);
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
            Vtx& orphan = *m_orphans.back();
            m_orphans.pop_back();
            if (!adopt(orphan))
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

    /// Takes the orphan out of its tree: its children become orphans, and neighbours that could regain it active.
    void release(Vtx& orphan)
    {
        orphan.parent = PARENT_NULL;
        orphan.ts = 0;
        for (int ei = orphan.first; ei != NO_EDGE; ei = m_edges[ei].next) {
            Vtx& u = endOf(ei);
            if (u.t != orphan.t || u.parent == PARENT_NULL)
                continue;
            if (canCarry(ei, orphan.t))
                activate(u);
            if (u.parent >= 0 && &parentOf(u) == &orphan)
                makeOrphan(u);
        }
    }

    GCGraph& m_graph;
    Vtx* const m_vtcs;
    Edge* const m_edges;
    int m_firstActive = END_OF_LIST;
    Vtx* m_lastActive = nullptr;
    std::vector<Vtx*> m_orphans;
    int m_now = 0;
};

template <class TWeight>
void GCGraph<TWeight>::create(size_t vtxCount, size_t edgeCount)
{
    clearAndReserve(vtcs, vtxCount);
    clearAndReserve(edges, edgeCount);
    flow = 0;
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

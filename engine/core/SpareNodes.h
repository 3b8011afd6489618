#pragma once
// SpareNodes: node-based standard containers that keep the nodes of the
// elements they lose and build their next elements in them. std::list,
// std::map and std::set allocate one node per element and free it on erase,
// so a container whose elements come and go during play (bodies entering and
// leaving the collision lists, models entering and leaving the render tree)
// would touch the heap every time. A spare holds the nodes taken out; an
// insert takes one from it when it has one, so once a container has held as
// many elements as it ever will at once, coming and going costs no allocation.
//
// SpareListNodes serves one std::list, SpareTreeNodes one associative
// container (ordered or unordered, map or set) through its node handles; the
// latter makes room for every node of its container whenever the container
// allocates one, so that taking nodes back never allocates either.

#include <cstddef>
#include <iterator>  // std::next while removing
#include <list>
#include <utility>  // std::move of node handles
#include <vector>

namespace Engine {

template <typename T>
class SpareListNodes {
public:
    // Appends value to list, in a spare node when there is one.
    void PushBack(std::list<T>& list, const T& value) {
        if (spare.empty()) {
            list.push_back(value);
            return;
        }
        list.splice(list.end(), spare, spare.begin());
        list.back() = value;
    }

    // Takes every element equal to value out of list, as list.remove(value)
    // would, keeping their nodes.
    void Remove(std::list<T>& list, const T& value) {
        for (auto it = list.begin(); it != list.end();) {
            const auto next = std::next(it);
            if (*it == value) spare.splice(spare.end(), list, it);
            it = next;
        }
    }

    // Nodes kept for the next elements.
    std::size_t Count() const { return spare.size(); }

private:
    std::list<T> spare;
};

template <typename Container>
class SpareTreeNodes {
public:
    using Key = typename Container::key_type;

    // Erases the element at where, keeping its node.
    void Erase(Container& container, typename Container::iterator where) {
        spare.push_back(container.extract(where));
    }

    // Erases the element of key, keeping its node; false when there is none.
    bool Erase(Container& container, const Key& key) {
        const auto where = container.find(key);
        if (where == container.end()) return false;
        Erase(container, where);
        return true;
    }

    // Inserts key (a set's element), in a spare node when there is one; false when it is there already.
    bool Insert(Container& container, const Key& key) {
        if (spare.empty()) {
            MakeRoom(container);
            return container.insert(key).second;
        }
        typename Container::node_type node = TakeSpare();
        node.value() = key;
        return Reinsert(container, std::move(node));
    }

    // Inserts key with value (a map's element), in a spare node when there is
    // one; false, changing nothing, when key is there already.
    template <typename Mapped>
    bool Insert(Container& container, const Key& key, const Mapped& value) {
        if (spare.empty()) {
            MakeRoom(container);
            return container.emplace(key, value).second;
        }
        typename Container::node_type node = TakeSpare();
        node.key() = key;
        node.mapped() = value;
        return Reinsert(container, std::move(node));
    }

    // Nodes kept for the next elements.
    std::size_t Count() const { return spare.size(); }

private:
    // Room in the spare for every node the container will have after one more.
    void MakeRoom(const Container& container) {
        const std::size_t needed = container.size() + 1;
        if (spare.capacity() < needed) spare.reserve(2 * needed);
    }

    typename Container::node_type TakeSpare() {
        typename Container::node_type node = std::move(spare.back());
        spare.pop_back();
        return node;
    }

    bool Reinsert(Container& container, typename Container::node_type node) {
        auto result = container.insert(std::move(node));
        if (!result.inserted) spare.push_back(std::move(result.node));
        return result.inserted;
    }

    std::vector<typename Container::node_type> spare;
};

}  // namespace Engine

#pragma once
// The disc tower of the Pantheon's niche, apart from its pictures: three posts (1 to 3 from the
// left) holding four discs (1 the smallest to 4 the largest) as stacks. A tap on a post lifts its
// top disc; a second tap puts the lifted disc down there if the post is empty or its top disc is
// larger, and otherwise just drops the lift (its own post included).
#include <array>
#include <optional>
#include <vector>

namespace travelume {

class DiscTower {
public:
    static constexpr int kPosts = 3, kDiscs = 4;
    using Stacks = std::array<std::vector<int>, kPosts>;  // bottom first

    // What a tap did.
    enum class Tap { Nothing, Lifted, Moved, Dropped };

    // All discs on `post`, the largest at the bottom.
    explicit DiscTower(int post = 2) {
        for (int d = kDiscs; d >= 1; --d) stacks_[static_cast<size_t>(post - 1)].push_back(d);
    }

    Tap tap(int post) {
        auto& to = stack(post);
        if (!lifted_) {
            if (to.empty()) return Tap::Nothing;
            lifted_ = post;
            return Tap::Lifted;
        }
        int from = *lifted_;
        lifted_.reset();
        int disc = stack(from).back();
        if (from == post || (!to.empty() && to.back() < disc)) return Tap::Dropped;
        stack(from).pop_back();
        to.push_back(disc);
        return Tap::Moved;
    }

    // The post whose top disc is lifted, if any.
    std::optional<int> lifted() const { return lifted_; }
    // The lifted disc's number, 0 when none is.
    int liftedDisc() const { return lifted_ ? stacks_[static_cast<size_t>(*lifted_ - 1)].back() : 0; }
    // The discs on `post`, bottom first.
    const std::vector<int>& on(int post) const { return stacks_[static_cast<size_t>(post - 1)]; }
    // The post holds the whole tower.
    bool whole(int post) const { return static_cast<int>(on(post).size()) == kDiscs; }
    // Where disc d stands: its post and its place counted from the bottom.
    std::pair<int, int> where(int d) const {
        for (int p = 1; p <= kPosts; ++p)
            for (size_t i = 0; i < on(p).size(); ++i)
                if (on(p)[i] == d) return {p, static_cast<int>(i)};
        return {0, 0};
    }
    const Stacks& stacks() const { return stacks_; }

private:
    std::vector<int>& stack(int post) { return stacks_.at(static_cast<size_t>(post - 1)); }
    Stacks stacks_;
    std::optional<int> lifted_;
};

}  // namespace travelume

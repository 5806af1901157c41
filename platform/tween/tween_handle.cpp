/*
 * Turns calls on tween and sequence handles into edits of the entry held by the manager, or into
 * calls on the manager itself. A handle carries only a manager pointer and a key, so the entry is
 * looked up again through Entry() on each use, and a failed lookup makes the call do nothing.
 * Delay, loops and relative mode are refused once the entry is locked, while callbacks, id, tag
 * and ease stay editable.
 */
#include "platform/tween/tween_handle.hpp"

#include <algorithm>
#include <cmath>

#include "platform/tween/tween_entry.hpp"
#include "platform/tween/tween_manager.hpp"

namespace engine {
namespace {

// NaN, infinite and negative delays become 0; 1.5 passes through unchanged.
double SanitizeTime(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

}  // namespace

// The pointer must not be kept: once the tween is killed and its slot freed, the same entry can
// serve another tween.
tween_detail::TweenEntry* TweenHandle::Entry() const {
    return manager_ ? manager_->Find(key_) : nullptr;
}

bool TweenHandle::IsActive() const { return Entry() != nullptr; }

bool TweenHandle::IsPlaying() const {
    // Climbs to the outermost sequence, because Update advances only entries that are not nested;
    // a child's own paused flag has no say.
    const tween_detail::TweenEntry* e = Entry();
    while (e && e->IsNested()) e = manager_->Find(e->parent);
    return e && !e->paused;
}

float TweenHandle::Elapsed() const {
    const tween_detail::TweenEntry* e = Entry();
    // position counts the delay too: with a delay of 2, position 0.5 gives -1.5 and reports 0,
    // while position 3 reports 1.
    return e ? static_cast<float>(std::max(0.0, e->position - e->delay)) : 0.0f;
}

float TweenHandle::Duration() const {
    const tween_detail::TweenEntry* e = Entry();
    return e ? static_cast<float>(e->duration) : 0.0f;
}

void TweenHandle::Kill(bool complete) {
    if (manager_) manager_->KillKey(key_, complete);
}

void TweenHandle::Pause() {
    if (tween_detail::TweenEntry* e = Entry(); e && !e->IsNested()) e->paused = true;
}

void TweenHandle::Play() {
    if (tween_detail::TweenEntry* e = Entry(); e && !e->IsNested()) e->paused = false;
}

void TweenHandle::Complete() {
    if (tween_detail::TweenEntry* e = Entry(); e && !e->IsNested()) manager_->KillKey(key_, true);
}

void TweenHandle::ApplyDelay(float seconds) {
    if (tween_detail::TweenEntry* e = Entry(); e && !e->Locked()) e->delay = SanitizeTime(seconds);
}

void TweenHandle::ApplyLoops(int count, LoopType type) {
    if (tween_detail::TweenEntry* e = Entry(); e && !e->Locked()) {
        // kEndlessLoops is tested first and kept; other counts below 1 become 1, so 0 plays once.
        e->loops = count == kEndlessLoops ? kEndlessLoops : std::max(count, 1);
        e->loopType = type;
    }
}

void TweenHandle::ApplyUnscaled(bool unscaled) {
    if (tween_detail::TweenEntry* e = Entry()) e->unscaled = unscaled;
}

void TweenHandle::ApplyId(std::string id) {
    if (tween_detail::TweenEntry* e = Entry()) e->id = std::move(id);
}

void TweenHandle::ApplyTag(int tag) {
    if (tween_detail::TweenEntry* e = Entry()) e->tag = tag;
}

void TweenHandle::ApplyCallback(Event event, std::function<void()> fn) {
    tween_detail::TweenEntry* e = Entry();
    if (!e) return;
    switch (event) {
        case Event::Start: e->onStart = std::move(fn); break;
        case Event::Update: e->onUpdate = std::move(fn); break;
        case Event::Complete: e->onComplete = std::move(fn); break;
        case Event::Kill: e->onKill = std::move(fn); break;
    }
    // Fire compares this counter before and after running a callback; without the increment it
    // would put the old closure back over one set meanwhile.
    ++e->callbackEdits;
}

Tween& Tween::SetEase(Ease ease) {
    if (tween_detail::TweenEntry* e = Entry()) e->ease = ease;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (tween_detail::TweenEntry* e = Entry(); e && !e->Locked()) e->relative = relative;
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // A key has meaning only inside its own manager: the same slot and generation elsewhere would
    // name an unrelated tween.
    if (manager_ && tween.manager_ == manager_) {
        manager_->Nest(key_, tween.key_, TweenManager::Placement::Append, 0.0);
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (manager_ && tween.manager_ == manager_) {
        manager_->Nest(key_, tween.key_, TweenManager::Placement::Join, 0.0);
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    if (manager_ && tween.manager_ == manager_) {
        manager_->Nest(key_, tween.key_, TweenManager::Placement::At, at);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (manager_) manager_->AddInterval(key_, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (manager_) manager_->AddInterval(key_, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // nullopt asks for the current end of the sequence, where InsertCallback passes a time.
    if (manager_) manager_->AddCallback(key_, std::move(fn), std::nullopt);
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (manager_) manager_->AddCallback(key_, std::move(fn), at);
    return *this;
}

}  // namespace engine

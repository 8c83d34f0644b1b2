#pragma once

#include <vector>

#include "engine/widgets/layouts.h"

// Editing aids that record a layout for each aspect of the screen and bring it back. They do nothing unasked.

namespace quoits {

struct ResolutionAdjustApply {
    float Aspect = 0;

    virtual ~ResolutionAdjustApply() = default;
};

class BaseAdjustByResolution : public Component {
public:
    /// Null unless a record's aspect is nearer than `epsilon` to the screen's.
    ResolutionAdjustApply* NearestCondition(float epsilon);

    void ApplyNearestCondition();
    void Apply0() { DoApply(Item(0)); }
    /// Records the present layout for the screen's aspect.
    void AddOrAdjust();

protected:
    virtual ResolutionAdjustApply& Item(int index) = 0;
    virtual int Count() const = 0;
    virtual void DoApply(const ResolutionAdjustApply& record) = 0;
    virtual void AddCurrentAdjust() = 0;
    virtual void ModifyCondition(ResolutionAdjustApply& record) = 0;
};

/// An adjuster whose table holds `Record`s.
template <class Record>
class AdjustByResolution : public BaseAdjustByResolution {
public:
    std::vector<Record> Conditions;

protected:
    virtual void Apply(const Record& record) = 0;
    virtual void Capture(Record& record) const = 0;

private:
    ResolutionAdjustApply& Item(int index) final;
    int Count() const final;
    void DoApply(const ResolutionAdjustApply& record) final;
    void AddCurrentAdjust() final;
    void ModifyCondition(ResolutionAdjustApply& record) final;
};

struct GridLayoutSizeApply : ResolutionAdjustApply {
    Vec2 CellSize;
    quoits::Padding Padding;
    Vec2 Spacing;
};

struct NotchAnchorApply : ResolutionAdjustApply {
    /// The share of the screen's height that each bar takes.
    float NotchRate = 0.075F;
};

extern template class AdjustByResolution<GridLayoutSizeApply>;
extern template class AdjustByResolution<NotchAnchorApply>;

/// For the grid layout of the same object.
class GridLayoutSizeByResolution : public AdjustByResolution<GridLayoutSizeApply> {
protected:
    void Apply(const GridLayoutSizeApply& record) override;
    void Capture(GridLayoutSizeApply& record) const override;
};

/// For a bar along the top, one along the bottom, and what stands between them.
class NotchAdjustByResolution : public AdjustByResolution<NotchAnchorApply> {
public:
    Ref<RectTransform> NotchTop;
    Ref<RectTransform> NotchBottom;
    std::vector<Ref<RectTransform>> Screens;

protected:
    void Apply(const NotchAnchorApply& record) override;
    void Capture(NotchAnchorApply& record) const override;
};

}  // namespace quoits

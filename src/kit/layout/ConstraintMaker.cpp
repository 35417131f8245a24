#include "kit/layout/ConstraintMaker.h"

#include "kit/View.h"
#include "kit/layout/LayoutConstraintData.h"

#include <QDebug>

namespace kit {

ConstraintDescription& ConstraintDescription::edges() { return top().left().bottom().right(); }

ConstraintDescription& ConstraintDescription::add(Attribute a) {
    attributes_.push_back(a);
    return *this;
}

ConstraintDescription& ConstraintDescription::relate(LayoutRelation r, double c) {
    relation_ = r;
    target_ = Target::Constant;
    targetConstant_ = c;
    return *this;
}

ConstraintDescription& ConstraintDescription::relate(LayoutRelation r, View* v) {
    relation_ = r;
    target_ = Target::View;
    targetAnchor_ = {v, nullptr, Attribute::None};
    return *this;
}

ConstraintDescription& ConstraintDescription::relate(LayoutRelation r, LayoutGuide* g) {
    relation_ = r;
    target_ = Target::Guide;
    targetAnchor_ = {nullptr, g, Attribute::None};
    return *this;
}

ConstraintDescription& ConstraintDescription::relate(LayoutRelation r, const Anchor& a) {
    relation_ = r;
    target_ = Target::Anchor;
    targetAnchor_ = a;
    return *this;
}

ConstraintDescription& ConstraintDescription::relateSize(LayoutRelation r, QSizeF s) {
    relation_ = r;
    target_ = Target::Size;
    targetSize_ = s;
    return *this;
}

ConstraintDescription& ConstraintDescription::relatePoint(LayoutRelation r, QPointF p) {
    relation_ = r;
    target_ = Target::Point;
    targetPoint_ = p;
    return *this;
}

ConstraintDescription& ConstraintDescription::relateSuperview(LayoutRelation r) {
    relation_ = r;
    target_ = Target::Superview;
    return *this;
}

ConstraintDescription& ConstraintMaker::line() {
    lines_.push_back(std::make_unique<ConstraintDescription>());
    return *lines_.back();
}

std::vector<Constraint> ConstraintMaker::build() {
    std::vector<Constraint> made;
    for (auto& line : lines_) {
        Constraint handle = line->handle_;
        using T = ConstraintDescription::Target;
        for (Attribute a : line->attributes_) {
            const bool isSize = a == Attribute::Width || a == Attribute::Height;
            Anchor first{view_, nullptr, a};
            Anchor second;
            double constant = line->offset_ + insetConstant(a, line->insets_);
            switch (line->target_) {
            case T::None:
                qWarning() << "A constraint line without a target is ignored";
                continue;
            case T::Constant:
            case T::Size:
            case T::Point: {
                double value = line->targetConstant_;
                if (line->target_ == T::Size) value = a == Attribute::Height ? line->targetSize_.height()
                                                                             : line->targetSize_.width();
                if (line->target_ == T::Point) value = a == Attribute::CenterY ? line->targetPoint_.y()
                                                                               : line->targetPoint_.x();
                constant += value;
                // A position against a constant is an offset from the superview's same attribute.
                if (!isSize) second = {view_->superview(), nullptr, a};
                break;
            }
            case T::View:
            case T::Guide:
                second = line->targetAnchor_;
                second.attribute = a;
                break;
            case T::Anchor: second = line->targetAnchor_; break;
            case T::Superview: second = {view_->superview(), nullptr, a}; break;
            }
            if (second.attribute != Attribute::None && !second.view && !second.guide) {
                qWarning() << "A constraint needs a superview the view does not have yet; ignored";
                continue;
            }
            LayoutConstraint c(first, line->relation_, second,
                               second.attribute == Attribute::None ? 1.0 : line->multiplier_, constant,
                               line->priority_);
            handle.d->parts.push_back({c, a});
        }
        made.push_back(handle);
    }
    return made;
}

} // namespace kit

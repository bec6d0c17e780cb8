/*
 * Joins the switch logic to Qt. Taps and calls from QML go into logique_, which answers through
 * the callbacks set in the constructor: they emit the signals, move the slider and run the
 * variant's visual effect. The slider is given by property or found among the children, and is
 * prepared once the element is complete.
 */
#include "ToggleSwitch.h"

#include "Log.h"

#include <QMouseEvent>

ToggleSwitch::ToggleSwitch(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // currentValueChange goes first, so bindings on currentValue are refreshed before toggleOn
    // handlers run.
    logique_.onToggleOn = [this] {
        emit currentValueChange();
        emit toggleOn();
    };
    logique_.onToggleOff = [this] {
        emit currentValueChange();
        emit toggleOff();
    };
    logique_.afficherCurseur = [this](double v) {
        if (slider_)
            slider_->setProperty("value", v);
    };
    logique_.transitionEffect = [this] {
        emit sliderValueChange();
        EffetTransition();
    };
}

void ToggleSwitch::DefinirSlider(QQuickItem* slider)
{
    if (slider_ == slider)
        return;
    slider_ = slider;
    // Before completion, componentComplete does the preparation instead, once the initial
    // properties are set.
    if (isComponentComplete())
        PreparerSlider();
    emit sliderChange();
}

void ToggleSwitch::componentComplete()
{
    QQuickItem::componentComplete();
    // A slider given explicitly takes precedence over the search.
    if (!slider_)
    {
        // The slider of the same element: the first child that moves between from and to.
        for (QQuickItem* enfant : childItems())
            if (enfant->metaObject()->indexOfProperty("value") >= 0 &&
                enfant->metaObject()->indexOfProperty("from") >= 0)
            {
                slider_ = enfant;
                break;
            }
    }
    PreparerSlider();
}

void ToggleSwitch::PreparerSlider()
{
    if (!slider_)
    {
        Log::Avertissement("No slider found!");
        return;
    }
    // Only the switch moves the slider; it keeps its normal look and lets taps through to us.
    slider_->setAcceptedMouseButtons(Qt::NoButton);
    slider_->setAcceptTouchEvents(false);
    slider_->setActiveFocusOnTab(false);
    slider_->setProperty("focusPolicy", int(Qt::NoFocus));
    slider_->setProperty("value", logique_.PositionCurseur());
}

// Accepting the press makes this item the mouse grabber; without it the release would not arrive
// here.
void ToggleSwitch::mousePressEvent(QMouseEvent* e) { e->accept(); }

void ToggleSwitch::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // Sliding off the switch before releasing cancels the tap.
    if (contains(e->position()))
        OnPointerClick();
}

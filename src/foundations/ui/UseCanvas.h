#pragma once

class QObject;

// Hides one canvas; what it holds stays alive and keeps running.
class UseCanvas
{
public:
    explicit UseCanvas(QObject* canvas) : canvas_(canvas) {}
    void DesavtiveCanvas();

private:
    QObject* canvas_;
};

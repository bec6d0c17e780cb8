#pragma once
#include <functional>
#include <string>

// A panel the driver drags and that keeps its place in the preferences. A still press of
// DureeRetour seconds, without any drag, puts it back at its layout position.
class LogiqueDeplacementObjetUI
{
public:
    struct Point
    {
        double x = 0.0, y = 0.0;
    };

    static constexpr double DureeRetour = 1.5; // s
    static constexpr const char* PrefixeX = "DraggedObject_PosX_";
    static constexpr const char* PrefixeY = "DraggedObject_PosY_";

    // The panel's anchored position, read and written by the component.
    LogiqueDeplacementObjetUI(const std::string& nomPanneau, std::function<Point()> lirePosition,
                              std::function<void(Point)> ecrirePosition);
    ~LogiqueDeplacementObjetUI();
    LogiqueDeplacementObjetUI(const LogiqueDeplacementObjetUI&) = delete;
    LogiqueDeplacementObjetUI& operator=(const LogiqueDeplacementObjetUI&) = delete;

    const std::string& SaveKeyX() const { return saveKeyX_; }
    const std::string& SaveKeyY() const { return saveKeyY_; }
    Point InitialPosition() const { return initialPosition_; }
    bool IsDragging() const { return isDragging_; }

    // Pointer positions are in the canvas's local coordinates.
    void PointeurBas(Point pointeur);
    void Glisser(Point pointeur);
    void PointeurHaut();

private:
    void Frame();
    void Sauver(Point p);

    std::string saveKeyX_, saveKeyY_;
    std::function<Point()> lire_;
    std::function<void(Point)> ecrire_;
    Point initialPosition_;
    Point decalage_;
    bool isDragging_ = false;
    bool isOnPointerDown_ = false;
    double pointerDownTime_ = 0.0;
    bool premiereFrameFaite_ = false;
    int rappelFrame_ = 0;
};

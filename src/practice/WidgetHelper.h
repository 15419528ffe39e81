#pragma once
#include <QByteArray>
#include <QColor>
#include <QGroupBox>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <map>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QKeySequence;
class QRadioButton;
class QWidget;
class TPictureBox;

// Keeps children of a container at design positions measured from the container's top
// right corner, as if the container were designWidth wide: a child at design left x sits
// at (container width - designWidth + x).
class TopRightAnchor : public QObject {
    Q_OBJECT
public:
    TopRightAnchor(QWidget* container, int designWidth);
    void place(QWidget* child, const QRect& designRect);
    void relayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* container_;
    int designWidth_;
    std::map<QWidget*, QRect> rects_;
};

// Draws answer-grid cells: a fill chosen from the cell's hidden text, the number centred
// in white, and a frame around the selected (current) cell. A fill function that
// returns an invalid colour leaves that cell to the grid's own look (its background, the
// selected cell highlighted).
// The frame of the current question's cell: yellow inside a black line, distinct from the
// green, red and teal answer colours and from the grids' backgrounds.
inline const QColor kCurrentCellFrame = QColor(255, 215, 0);
inline const QColor kCurrentCellOuter = QColor(0, 0, 0);
class AnswerCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    AnswerCellDelegate(std::function<QColor(const QString& hidden)> fill, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<QColor(const QString&)> fill_;
};

// Sets up an answer grid and its hidden twin on one model: no headers, the given cell
// size, single selection, no editing, and one selection model for both, so they always
// have the same cell selected.
class QTableView;
class QAbstractItemModel;
void SetupAnswerGrids(QTableView* shown, QTableView* hidden, QAbstractItemModel* model, int rowHeight, int columnWidth);

// A font of the program's face at a pixel size.
class QFont;
QFont PixelFont(int pixels, bool bold = false);

// A named button in the program's face that never takes the keyboard focus, so the
// answer keys stay with the window.
class QLabel;
class QPushButton;
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, int pixels, bool bold);
// A named label in the program's face.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int pixels, bool bold = false);

// True while a widget that takes typed text has the keyboard: answer keys then type.
bool TextFieldHasFocus();

// Makes a key press a button of a window, but only while no text field takes the key and
// the button is there to press (visible and enabled).
void BindButtonKey(QWidget* window, const QKeySequence& key, QAbstractButton* button);

// Puts a top-level window in the middle of its screen.
void CentreOnScreen(QWidget* window);

// Gives every widget under root that has no font of its own the program's face at that
// size, keeping its boldness: the skin's group-box rules would otherwise hand the children
// of a group box the application's smaller font.
void SetUnsetFonts(QWidget* root, int pixels);

// Shows a window without blocking; one already on screen comes to the front.
void ShowNonModal(QWidget* window);

// Escape closes the window while it is the active one, as it does a dialog.
void CloseOnEscape(QWidget* window);

// An SVG resource drawn at a size.
QPixmap RenderSvg(const QString& resource, QSize size);

// Loads a question's picture into a picture box from the picture name and its bytes: a
// name with "JPG" gives a still stretched to the box, one with "GIF" an animation (shown
// stretched once a still has been, as the box was left); any other name, or bytes that do
// not decode, leave the box empty. stretched carries that state between calls.
void ShowQuestionPicture(TPictureBox* box, const QString& picName, const std::optional<QByteArray>& bytes, bool& stretched);

// A captioned group of radio buttons laid out in columns, filled column by column, whose
// item index counts from 0 (-1: none). changing(index) comes when the learner picks
// another item; setItemIndex does not raise it.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);
    // Replaces the items; none is then selected.
    void setItems(const QStringList& items);
    // The font of the items, now and of items set later.
    void setItemFont(const QFont& font);
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const;
    int count() const;

signals:
    void changing(int index);

private:
    QButtonGroup* group_;
    class QGridLayout* grid_;
    int columns_;
    int itemFontPixels_ = 0; // 0: the items take the group's font
    bool settingIndex_ = false;
};

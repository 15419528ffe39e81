#pragma once
#include <QWidget>

#include <functional>
#include <vector>

class QToolButton;
class QVBoxLayout;

// The side bar: titled pages, at most one open. A page's frame is made by its factory
// when the page opens and destroyed when it closes.
class TFrameBar : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*()>;
    explicit TFrameBar(QWidget* parent = nullptr);

    void addPage(const QString& title, const QIcon& icon, Factory factory);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The open page, or -1 when every page is closed.
    int activePage() const { return active_; }
    // Opens a page (closing the open one); opening the open page again closes it.
    void togglePage(int index);
    void openPage(int index);
    void closePage();
    // The frame of the open page, or nullptr.
    QWidget* activeFrame() const;
    QToolButton* pageButton(int index) const;

signals:
    void pageChanged(int index);

private:
    struct Page {
        QToolButton* button;
        Factory factory;
        QWidget* frame = nullptr;
    };
    std::vector<Page> pages_;
    QVBoxLayout* layout_;
    int active_ = -1;
};

#pragma once

#include "kit/controller/ViewController.h"
#include "kit/Color.h"
#include "kit/theme/Theme.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <functional>
#include <optional>

namespace kit {

class Button;
class ImageView;
class Label;
class ScrollView;

// How a photo picker dresses itself: the grid's columns, the colour of "完成" when a picture is
// opened large, and the top bar's fill and texts (dark first); what is unset keeps the picker's own.
struct ImagePickerDress {
    int columns = 3;
    std::optional<QColor> tint;
    std::optional<ColorPicker> barBackground;
    std::optional<ColorPicker> barText;
};

// The photo picker: the album's pictures (sys::PhotoLibrary, oldest first) in a grid of three
// columns (or as many as its dress asks) behind a camera tile. A tap on a picture opens it large;
// "完成" hands it to `onPick` and closes the picker, "取消" goes back to the grid. The camera tile takes a still of the back
// camera, saves it into the album and opens it large. Without album access the grid says so;
// without a back camera there is no camera tile. "取消" on the grid closes the picker and calls
// `onCancel`. With the camera as its source the picker opens on a still of the back camera (saved
// into the album), and its "取消" closes the picker.
class ImagePickerController : public ViewController {
    Q_OBJECT
public:
    enum class SourceType { photoLibrary, camera };
    explicit ImagePickerController(QObject* parent = nullptr);
    ~ImagePickerController() override;

    // Whether the device offers the source: the album always, the camera while a back camera exists.
    static bool isSourceTypeAvailable(SourceType source);
    SourceType sourceType = SourceType::photoLibrary;  // set before the picker shows

    std::function<void(const QImage& image, const QString& path)> onPick;
    std::function<void()> onCancel;

    using Dress = ImagePickerDress;
    Dress dress;  // set before the picker shows

    // Presents a picker full screen over `from`; it deletes itself when closed.
    static ImagePickerController* presentPicker(ViewController* from, std::function<void(const QImage&, const QString&)> onPick,
                                          std::function<void()> onCancel = {}, const Dress& dress = {});
    // The same with the camera as the source.
    static ImagePickerController* presentCamera(ViewController* from, std::function<void(const QImage&, const QString&)> onPick,
                                                std::function<void()> onCancel = {});

    // Opens full screen on one picture chosen before, its check on. "完成" hands back the picture
    // while checked and none once the check was taken off; "取消" closes and leaves the choice as
    // it was (`onFinish` is not called). The check and "完成" take `tint`.
    using PreviewFinish = std::function<void(const std::optional<QImage>& picture, const QString& path)>;
    static ImagePickerController* presentPreview(ViewController* from, const QImage& picture, const QString& path, PreviewFinish onFinish,
                                                 const QColor& tint = colors::accentBlue());

    // Several pictures in one visit: up to `limit`, those of `preselected` (album paths) checked
    // already, in `columns` columns. A tap on a picture checks or unchecks it; a checked tile
    // shows its number in the choice; once `limit` are checked the others are veiled and take no
    // tap. The camera tile's still is checked while there is room. "完成" hands back the checked
    // pictures and their paths in the order of the choice, with the original-size switch under
    // the grid (off at first); "取消" closes and calls `onCancel`.
    struct MultipleChoice {
        int limit = 1;
        int columns = 3;
        QStringList preselected;
        QColor tint = colors::accentBlue();
        std::function<void(const QList<QImage>& pictures, const QStringList& paths, bool originalSize)> onFinish;
        std::function<void()> onCancel;
    };
    static ImagePickerController* presentMultiple(ViewController* from, MultipleChoice choice);

    // Pictures chosen before, large one at a time from `index` (a swipe goes to the next or the
    // previous one), each with its numbered check. "完成" hands back those still checked with
    // their paths, in order; "取消" closes and leaves the choice as it was.
    using GalleryFinish = std::function<void(const QList<QImage>& pictures, const QStringList& paths)>;
    static ImagePickerController* presentGallery(ViewController* from, const QList<QImage>& pictures, const QStringList& paths, int index,
                                                 GalleryFinish onFinish, const QColor& tint = colors::accentBlue());

    // What a test reads and taps.
    const QStringList& paths() const { return m_paths; }
    Button* cameraTile() const { return m_cameraTile; }
    Button* photoTile(int index) const;
    Button* cancelButton() const { return m_cancelButton; }
    Label* deniedLabel() const { return m_deniedLabel; }
    // The preview and its buttons; the preview is hidden while the grid shows.
    View* previewView() const { return m_preview; }
    Button* previewCancelButton() const { return m_previewCancel; }
    Button* previewDoneButton() const { return m_previewDone; }
    QString previewPath() const { return m_previewPath; }
    // The check of a picture previewed alone (hidden otherwise).
    Button* previewCheckButton() const { return m_previewCheck; }
    bool isPreviewChecked() const { return m_previewChecked; }

    // Several pictures: the bar's "完成", the original-size switch, the order of the choice.
    Button* doneButton() const { return m_doneButton; }
    Button* originalSizeButton() const { return m_originalButton; }
    bool isOriginalSize() const { return m_originalSize; }
    const QStringList& chosenPaths() const { return m_chosen; }
    // The number shown on tile `index` (0 unchecked) and whether the tile is veiled.
    int choiceNumber(int index) const;
    bool isTileVeiled(int index) const;
    // The gallery: the picture shown and the count checked.
    int galleryIndex() const { return m_galleryIndex; }
    void showGalleryPicture(int index);

    // Reads the album again.
    void reload();

protected:
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    void openPreview(const QString& path);
    void showPreview(const QImage& picture, const QString& path);
    void setPreviewChecked(bool on);
    void finishPreview();
    void closePreview();
    void takePhoto();
    void pick();
    void finish(std::function<void()> then);
    QStringList m_paths;
    ScrollView* m_grid = nullptr;
    Button* m_cameraTile = nullptr;
    QList<Button*> m_tiles;
    Button* m_cancelButton = nullptr;
    Label* m_titleLabel = nullptr;
    Label* m_deniedLabel = nullptr;
    View* m_bar = nullptr;
    View* m_preview = nullptr;
    ImageView* m_previewImage = nullptr;
    Button* m_previewCancel = nullptr;
    Button* m_previewDone = nullptr;
    QString m_previewPath;
    QImage m_previewPicture;
    Button* m_previewCheck = nullptr;
    bool m_previewChecked = true;
    // Set for a picture previewed alone: the grid is never shown.
    PreviewFinish m_onPreviewFinish;
    bool m_previewOnly = false;
    QColor m_tint;
    bool m_finished = false;
    // Several pictures.
    void toggleChoice(const QString& path);
    void showChoiceMarks();
    void finishChoice();
    void finishGallery();
    std::optional<MultipleChoice> m_multiple;
    QStringList m_chosen;
    QList<Label*> m_badges;
    QList<View*> m_veils;
    Button* m_doneButton = nullptr;
    Button* m_originalButton = nullptr;
    bool m_originalSize = false;
    // The gallery: every picture with its path and check.
    GalleryFinish m_onGalleryFinish;
    QList<QImage> m_galleryPictures;
    QStringList m_galleryPaths;
    QList<bool> m_galleryChecked;
    int m_galleryIndex = -1;
    Label* m_galleryPage = nullptr;
};

} // namespace kit

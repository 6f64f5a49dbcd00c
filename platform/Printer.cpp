/*
 * Paints a print job with a QPainter onto either a QPrinter or a QPdfWriter that fills a byte
 * buffer in memory. begin clears the previous job, lets the subclass's choose pick the destination
 * (which may call toPdf), then starts the painter on device(). The measuring and drawing calls
 * convert centimetres to device units through perCm. endDoc ends the painter and, for PDF output,
 * writes the buffered bytes to the file in one call. printer() returns the installed printer, or a
 * built-in DefaultPrinter when none is installed.
 */
#include "platform/Printer.h"
#include "base/FileWrite.h"
#include "platform/FileDialogs.h"
#include "platform/MsgBox.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace {
constexpr double kCmPerInch = 2.54;

QString cannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("The file ") + path + QStringLiteral(" could not be written; it is left as it was.\r\n") +
           why;
}
} // namespace

PaintedPrinter::PaintedPrinter() = default;
PaintedPrinter::~PaintedPrinter() {
    // A document left open is sent as it is rather than lost.
    if (painter_) endDoc();
}

bool PaintedPrinter::begin(const QString& document) {
    // Clears what a previous job left, so that error() and cancelled() describe only this call.
    painter_.reset();
    error_.clear();
    cancelled_ = false;
    dropPdf();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(document.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(document).fileName());
    if (!choose(*printer_, document)) return false;
    painter_ = std::make_unique<QPainter>();
    // device() is the in-memory PDF writer when choose went through toPdf, otherwise the printer.
    if (!painter_->begin(device())) {
        painter_.reset();
        // Discards the PDF state so that no stale bytes from this failed start remain.
        dropPdf();
        if (error_.isEmpty()) error_ = QStringLiteral("The printer could not be started.");
        return false;
    }
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
    return true;
}

QPagedPaintDevice* PaintedPrinter::device() const {
    if (pdf_) return pdf_.get();
    return printer_.get();
}

void PaintedPrinter::dropPdf() {
    // The writer goes before the buffer it writes into, and the buffer before the bytes it wraps.
    pdf_.reset();
    pdfBuffer_.reset();
    pdfBytes_.clear();
    pdfPath_.clear();
}

// Device units per centimetre; at 1200 dpi this is 1200 / 2.54 ≈ 472.4, so 2 cm is about 945
// units. Before any begin it is 1.0.
double PaintedPrinter::perCm() const {
    if (pdf_) return pdf_->resolution() / kCmPerInch;
    return printer_ ? printer_->resolution() / kCmPerInch : 1.0;
}

void PaintedPrinter::setFont(const QString& family, double points) {
    font_ = QFont(family);
    font_.setPointSizeF(points);
    if (painter_) painter_->setFont(font_);
}

double PaintedPrinter::textWidth(const QString& text) {
    return QFontMetricsF(font_, device()).horizontalAdvance(text) / perCm();
}

double PaintedPrinter::textHeight() { return QFontMetricsF(font_, device()).height() / perCm(); }

// Returns 0 until begin has created a printer.
double PaintedPrinter::pageHeight() { return printer_ ? device()->height() / perCm() : 0.0; }

double PaintedPrinter::pageWidth() { return printer_ ? device()->width() / perCm() : 0.0; }

void PaintedPrinter::print(double x, double y, const QString& text) {
    if (!painter_) return;
    // The caller's y is the top of the text, but drawText places the baseline, so the ascent in
    // device units is added.
    const double ascent = QFontMetricsF(font_, device()).ascent();
    painter_->drawText(QPointF(x * perCm(), y * perCm() + ascent), text);
}

void PaintedPrinter::newPage() {
    if (painter_) device()->newPage();
}

bool PaintedPrinter::endDoc() {
    if (!painter_) return false;
    // Ending the painter finishes the PDF into pdfBytes_, so this must come before the bytes are
    // written.
    bool ok = painter_->end();
    painter_.reset();
    if (pdf_) {
        // The whole document replaces the old file in one step, or the old file stays.
        QString why;
        if (ok && !WriteBytes(pdfPath_, pdfBytes_, &why)) {
            ok = false;
            error_ = cannotWrite(pdfPath_, why);
        }
        dropPdf();
    }
    // A generic message is used only when nothing more specific was recorded.
    if (!ok && error_.isEmpty()) error_ = QStringLiteral("The document could not be sent to the printer.");
    return ok;
}

bool PaintedPrinter::toPdf(QPrinter& printer, const QString& path) {
    // A place where no file can be written is told before anything is painted.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        error_ = cannotWrite(path, probe.errorString());
        return false;
    }
    // Nothing was written, so an existing file stays as it was.
    probe.cancelWriting();
    // Painted in memory: Qt's PDF engine does not report a file it could write only in part.
    printer.setOutputFormat(QPrinter::PdfFormat);
    pdfPath_ = path;
    pdfBuffer_ = std::make_unique<QBuffer>(&pdfBytes_);
    pdfBuffer_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(pdfBuffer_.get());
    // Resolution and layout are copied so that centimetre measurements match the printer's pages.
    pdf_->setResolution(printer.resolution());
    pdf_->setPageLayout(printer.pageLayout());
    pdf_->setTitle(printer.docName());
    return true;
}

bool DefaultPrinter::choose(QPrinter& printer, const QString& document) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        printer.setPrinterName(info.printerName());
        return true;
    }
    // No printer: the pages go into a PDF file, named after the document, where the user says.
    const QFileInfo doc(document);
    const QString folder = document.isEmpty() ? QDir::homePath() : doc.absolutePath();
    const QString title = document.isEmpty() ? QStringLiteral("Untitled") : doc.completeBaseName();
    const std::optional<SaveChoice> chosen = fileDialogs().saveFile(
        nullptr, QStringLiteral("PDF files (*.pdf)") + QChar(0) + QStringLiteral("*.pdf"),
        QStringLiteral("No printer is installed: print to a PDF file"), folder + u'/' + title + QStringLiteral(".pdf"));
    QString path = chosen ? chosen->path : QString();
    // "notes" becomes "notes.pdf"; "Notes.PDF" is kept, because the check ignores case.
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    // An empty path means the dialog was dismissed. That, like a refused overwrite, counts as the
    // user's choice and not as an error.
    if (path.isEmpty() ||
        (QFileInfo::exists(path) && MsgBox(QStringLiteral("File already exists, overwrite?"), vb::OKCancel,
                                           QStringLiteral("File exists")) == vb::Cancel)) {
        cancelled_ = true;
        return false;
    }
    return toPdf(printer, path);
}

// The document's name is ignored; every job goes to the same file.
bool PdfPrinter::choose(QPrinter& printer, const QString&) { return toPdf(printer, path_); }

namespace {
DefaultPrinter defaultPrinter;
Printer* current = &defaultPrinter;
} // namespace

Printer& printer() { return *current; }

Printer* InstallPrinter(Printer* p) {
    // Returns nullptr while the default is installed, so passing the returned value back
    // reinstalls the default.
    Printer* old = current == &defaultPrinter ? nullptr : current;
    current = p ? p : &defaultPrinter;
    return old;
}

/*
 * Replaces a document's content with parsed RTF: the parser walks the bytes and drives a builder
 * made on the same document, inside one edit block with undo switched off.
 */
#include "platform/rtf/RtfReader.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <string_view>

#include "platform/rtf/RtfDocumentBuilder.h"
#include "platform/rtf/RtfParser.h"

namespace platform {

void RtfReader::Read(const QByteArray& rtf, QTextDocument& document) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);  // a reload is no user edit to undo
    document.clear();
    QTextCursor batch(&document);
    batch.beginEditBlock();  // one change notification for a view that shows the document
    RtfDocumentBuilder builder(document);
    // The view copies nothing, so rtf must stay alive and unchanged until Run returns.
    RtfParser parser(std::string_view(rtf.constData(), std::min(rtf.size(), kMaxInputBytes)), builder);
    parser.Run();
    QTextOption option = document.defaultTextOption();
    // Asked for after Run, since \deftab comes from the input; the initial 720 twips give 720 / 15
    // = 48 pixels.
    option.setTabStopDistance(parser.DefaultTabStop());
    document.setDefaultTextOption(option);
    batch.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

bool RtfReader::ReadFile(const QString& path, QTextDocument& document) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    Read(file.read(kMaxInputBytes), document);
    return true;
}

}  // namespace platform

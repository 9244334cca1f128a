#pragma once
// The roll-log panel docked at the board's top right: the translucent panel PLog with the
// log memo MemLog, its control strip PCtrl (the switch SwMen, the font strip's button
// BtnLogF, the settings strip's BtnLogQ, the reload BtnLogRef), the font strip PLogFnt
// (colour CorLogFnt, size CmbLogFntSz) and the settings strip PlogSet (the four arrows
// BtnLogPnLf/Rg/Up/Dw and the colour CorLogPnl), and the top bar's BtnLogs (BtnTop09).
// Nothing of its size, colours, font or switch is stored: each board starts from the
// design values.
//
//   LogVTT::Monta(f);            // the form's creation
//   LogVTT::BtnLogsClick(f);     // shown for the master, or while the players may see it

#include <QColor>

class QPlainTextEdit;
class TFrmVTT;

namespace LogVTT {

// Builds the panel and its strips into f.PLog, f.PCtrl, f.PLogFnt and f.PlogSet.
void Monta(TFrmVTT &f);
QPlainTextEdit *Memo(TFrmVTT &f);
// The panel's fill now.
QColor CorPainel(TFrmVTT &f);
// The control strip and the panel docked below the bar, and a shown strip placed again.
void Doca(TFrmVTT &f);

void BtnLogsClick(TFrmVTT &f);
void BtnLogQClick(TFrmVTT &f);
void BtnLogFClick(TFrmVTT &f);
void BtnLogRefClick(TFrmVTT &f);
void SwMenSwitch(TFrmVTT &f);
void CorLogFntChange(TFrmVTT &f);
void BtnLogPnLfClick(TFrmVTT &f);
void BtnLogPnRgClick(TFrmVTT &f);
void BtnLogPnUpClick(TFrmVTT &f);
void BtnLogPnDwClick(TFrmVTT &f);
void CorLogPnlChange(TFrmVTT &f);

}

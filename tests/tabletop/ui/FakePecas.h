#pragma once
// The tabletop parts other work provides, recorded: each call by name, a token item per
// token row, and a stage that fails on demand.

#include "FrmVTT.h"
#include "TokensQuadro.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QStringList>
#include <stdexcept>

class TFakePecas : public IPecasQuadro {
public:
    QStringList chamadas;
    // Matched as a prefix: "GetT" stops both GetTokens and GetTextos, and "Move:1" also stops
    // "Move:12:0". Empty means nothing fails.
    QString falhaEm;

    void GetMap(TFrmVTT &f, const QString &cena) override
    {
        anota("GetMap:" + cena);
        f.Fundo()->setRect(0, 0, 1400, 1000);
        f.Fundo()->setBrush(QColor(120, 150, 90));
    }
    // The real staged token load, drawing its items here.
    void GetTokens(TFrmVTT &f) override
    {
        anota("GetTokens");
        TokensQuadro::GetTokens(f);
    }
    void CriaItemToken(TFrmVTT &f, int t) override
    {
        // Recorded before the item is allocated, so a forced failure here leaves no
        // half-registered item.
        anota("CriaItemToken:" + QString::number(t));
        // The background is the parent: it owns the item, and the position below is in its
        // coordinates.
        auto *i = new QGraphicsEllipseItem(0, 0, 30, 30, f.Fundo());
        i->setPos(30.0 * t, 60);
        // The modulo keeps the hue under 360: token 6 gives 420, so 60.
        i->setBrush(QColor::fromHsv((t * 70) % 360, 160, 220));
        i->setData(0, t);
        f.Itens().Registra(NomeQuadro::Token(t), i);
    }
    void AtualizaToken(TFrmVTT &, int t) override { anota("AtualizaToken:" + QString::number(t)); }
    void GetTextos(TFrmVTT &) override { anota("GetTextos"); }
    void GetNevoas(TFrmVTT &) override { anota("GetNevoas"); }
    void GetLuzes(TFrmVTT &) override { anota("GetLuzes"); }
    void GetImagens(TFrmVTT &) override { anota("GetImagens"); }
    void GetParedes(TFrmVTT &) override { anota("GetParedes"); }
    void GetEventos(TFrmVTT &) override { anota("GetEventos"); }
    void VTTLog(TFrmVTT &) override { anota("VTTLog"); }
    void BtnLogsClick(TFrmVTT &) override { anota("BtnLogsClick"); }
    void MaxMonitor(TFrmVTT &) override { anota("MaxMonitor"); }
    void OrdenarObjetos(TFrmVTT &) override { anota("OrdenarObjetos"); }
    void BtnConfigClick(TFrmVTT &) override { anota("BtnConfigClick"); }
    void BtnRedzClick(TFrmVTT &) override { anota("BtnRedzClick"); }
    void BtnDelClick(TFrmVTT &) override { anota("BtnDelClick"); }
    void BtnTxtDelClick(TFrmVTT &) override { anota("BtnTxtDelClick"); }
    void Posiciona(TFrmVTT &, int t) override { anota("Posiciona:" + QString::number(t)); }
    void Move(TFrmVTT &, double, double, int t, int tipo) override
    {
        anota("Move:" + QString::number(t) + ":" + QString::number(tipo));
    }

private:
    void anota(const QString &c)
    {
        // Appended before the check, so the failing call is listed too.
        chamadas << c;
        if (!falhaEm.isEmpty() && c.startsWith(falhaEm))
            throw std::runtime_error("o servidor não respondeu");
    }
};

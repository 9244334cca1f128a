#pragma once
// The levels form's ability edits as the engines read them: the initial scores and the
// permanent changes hold what was typed or filled; the other edits are not kept.
#include "IFormNiveis.h"

#include <QStringList>

struct EdicoesNiveis : IFormNiveis {
    QStringList iniciais = QStringList(6);
    QStringList permanentes = QStringList(6);

    QString AtributoInicial(int i) const override { return iniciais.value(i); }
    QString AjustePermanente(int i) const override { return permanentes.value(i); }
    void SetAjustePermanente(int i, const QString &t) override { permanentes[i] = t; }
    void SetIniciais(const QStringList &v) override { iniciais = v; }
    void SetPermanentes(const QStringList &v) override { permanentes = v; }
    void AtrPerm(bool) override {}
    void LimpaLog() override {}
    void SetAjuste(const QString &) override {}
    void SetNV(const QString &) override {}
    void SetXP(const QString &) override {}
    void SetNEP(const QString &) override {}
    void SetDvTmp(const QString &) override {}
    void SetPermNivel(const QStringList &) override {}
    void MostraSorteio() override {}
    void RecontaPontos() override {}
};

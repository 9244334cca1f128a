/*
 * Keeps effect rows in a plain list that tests can read, seed and clear between calls. Each
 * overridden method first goes through passa, which records the call and may throw, so a failing
 * call is logged but leaves the rows as they were. The queries that return rows go through filtra,
 * which hands back copies in insertion order. Acrescenta seeds a row without passing through
 * passa, so set-up is neither logged nor made to fail, and it draws ids from the same counter as
 * InsereSeAusente.
 */
#pragma once
// Active-effect rows in memory, with every call recorded and a fault on demand.

#include "RepositorioAtivos.h"

#include <QStringList>
#include <stdexcept>

class TRepositorioMemoria : public IRepositorioAtivos {
public:
    QList<TLinhaAtivo> linhas;
    QStringList chamadas;   // one word per call, in order
    // Compared with the exact word given to passa, which for InsereSeAusente is "Insere". Empty
    // matches no call.
    QString falhaEm;        // the call that throws
    QString resumo = QStringLiteral("MOR: caído");
    QString gravado;        // "RESUMO|PV" written last
    // Clearing linhas does not reset this, so ids are not reused within one repository.
    qint64 proximo = 1;

    QList<TLinhaAtivo> DaAcao(const QString &tipo, int idAcao, qint64 idCmp) override
    {
        passa(QStringLiteral("DaAcao"));
        return filtra([&](const TLinhaAtivo &l) {
            return l.tipo == tipo && l.idAcao == QString::number(idAcao) && l.idCmp == idCmp;
        });
    }
    bool InsereSeAusente(const TLinhaAtivo &linha) override
    {
        passa(QStringLiteral("Insere"));
        // Type, action and campaign make the key. Character and origin are not compared, and a
        // match leaves the older row with its own rounds.
        for (const TLinhaAtivo &l : linhas)
            if (l.tipo == linha.tipo && l.idAcao == linha.idAcao && l.idCmp == linha.idCmp)
                return false;
        TLinhaAtivo l = linha;
        l.id = proximo++;
        linhas << l;
        return true;
    }
    void ApagaAcao(const QString &tipo, int idAcao, qint64 idCmp) override
    {
        passa(QStringLiteral("ApagaAcao"));
        linhas.removeIf([&](const TLinhaAtivo &l) {
            return l.tipo == tipo && l.idAcao == QString::number(idAcao) && l.idCmp == idCmp;
        });
    }
    void ApagaLinhas(const QList<qint64> &ids, const QString &tipo, qint64 idCmp) override
    {
        passa(QStringLiteral("ApagaLinhas"));
        linhas.removeIf([&](const TLinhaAtivo &l) { return ids.contains(l.id) && l.tipo == tipo && l.idCmp == idCmp; });
    }
    QList<TLinhaAtivo> DoDono(const QString &tipo, qint64 idCmp, bool semPersonagem) override
    {
        passa(QStringLiteral("DoDono"));
        return filtra([&](const TLinhaAtivo &l) {
            // With semPersonagem set, rows that belong to a character are left out.
            return l.tipo == tipo && l.idCmp == idCmp && (!semPersonagem || l.idPer == 0);
        });
    }
    QList<TLinhaAtivo> Todas(const QString &tipo) override
    {
        passa(QStringLiteral("Todas"));
        return filtra([&](const TLinhaAtivo &l) { return l.tipo == tipo; });
    }
    QList<TLinhaAtivo> DaAcaoOuOrigem(const QString &tipo, int idAcao, const QString &org) override
    {
        passa(QStringLiteral("DaAcaoOuOrigem"));
        return filtra([&](const TLinhaAtivo &l) {
            // A negative idAcao turns the action test off, leaving the origin as the sole match.
            return l.tipo == tipo && ((idAcao >= 0 && l.idAcao == QString::number(idAcao)) || l.org == org);
        });
    }
    QString Resumo(qint64) override
    {
        passa(QStringLiteral("Resumo"));
        return resumo;
    }
    void GravaResumoPV(qint64, const QString &r, int pv) override
    {
        passa(QStringLiteral("GravaResumoPV"));
        gravado = r + QLatin1Char('|') + QString::number(pv);
    }

    // A row as a switch-on writes it.
    TLinhaAtivo &Acrescenta(const QString &tipo, const QString &idAcao, const QString &acao, int rodada, int rods,
                            qint64 idCmp = 0, const QString &org = {}, const QString &beneficios = {}, qint64 idPer = 7)
    {
        TLinhaAtivo l;
        l.id = proximo++;
        l.idPer = idPer;
        l.idCmp = idCmp;
        l.tipo = tipo;
        l.idAcao = idAcao;
        l.acao = acao;
        l.beneficios = beneficios;
        l.rodada = QString::number(rodada);
        // The round in which the effect ends, not its length: rodada 5 and rods 8 mean three
        // rounds.
        l.rods = QString::number(rods);
        l.org = org;
        linhas << l;
        // Use the reference before linhas changes again, since growing the list may move its
        // elements.
        return linhas.last();
    }

private:
    void passa(const QString &nome)
    {
        chamadas << nome;
        if (nome == falhaEm)
            throw std::runtime_error("servidor fora do ar");
    }
    template <class F> QList<TLinhaAtivo> filtra(F f) const
    {
        QList<TLinhaAtivo> r;
        for (const auto &l : linhas)
            if (f(l))
                r << l;
        return r;
    }
};

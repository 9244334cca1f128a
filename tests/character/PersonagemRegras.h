#pragma once
// An open character over a scratch rules database: an empty sheet store for character 7,
// a cleared character state and house rules, and helpers to lay out its levels.
#include "../rules/BancoRegras.h"

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "Personagem.h"
#include "PrintQt.h"
#include "Sessao.h"
#include "Stores.h"
#include "Talentos.h"

#include <QPair>

class PersonagemRegras_ : public BancoRegras {
protected:
    int gravacoes = 0;

    void SetUp() override
    {
        BancoRegras::SetUp();
        Personagem::RegistraEstado();
        Uteis::CreateStores();
        Uteis::LimpaPer();
        Uteis::LimpaCamp();
        Sessao().vID_PER = QStringLiteral("7");
        ficha(QString());
        Talentos::GanchoGravaFicha() = [this] {
            ++gravacoes;
            return true;
        };
    }
    void TearDown() override
    {
        Talentos::GanchoGravaFicha() = [] { return Uteis::GravaFicha(Sessao().vID_PER); };
        Uteis::LimpaPer();
        Uteis::LimpaCamp();
        Sessao() = TSessao();
        BancoRegras::TearDown();
    }

    // The open character's sheet, as stored INI text.
    void ficha(const QString &texto)
    {
        Uteis::Store(Uteis::Doc::Ficha).carrega(QStringLiteral("personagem"), QStringLiteral("FICHA"), 7, texto);
    }
    QString le(const QString &secao, const QString &chave)
    {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
    }

    // Level rows: the class id and class level taken at each character level ("" for
    // a level not yet taken).
    void niveis(const QList<QPair<QString, int>> &classes)
    {
        Tabela &t = EstadoPersonagem().niveis;
        t.resize(1);
        int n = 0;
        for (const auto &[id, nivel] : classes)
            t.append({id, QString::number(++n), id.isEmpty() ? QString() : QString::number(nivel), QString(), QString()});
        PersonagemRegras().nivel = n;
    }
    // n levels of one class.
    void niveis(const QString &id, int n)
    {
        QList<QPair<QString, int>> c;
        for (int k = 1; k <= n; ++k)
            c.append({id, k});
        niveis(c);
    }

    // One column of the feat table, rows 1..
    QStringList coluna(int c) const
    {
        QStringList r;
        const Tabela &t = EstadoPersonagem().talentos;
        for (int n = 1; n < t.size(); ++n)
            r << t[n][c];
        return r;
    }
    QStringList textos() const { return coluna(ColTalento::Texto); }
    // The first row whose text is t; -1 when none.
    int linha(const QString &t) const
    {
        const Tabela &tab = EstadoPersonagem().talentos;
        for (int n = 1; n < tab.size(); ++n)
            if (tab[n][ColTalento::Texto] == t)
                return n;
        return -1;
    }
};

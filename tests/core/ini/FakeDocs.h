/*
 * Stands in for the server behind the loaders and savers: a test puts text in a row, runs a load
 * or a save, and looks at what the row holds afterwards. Reads hand out the requested columns.
 * Writes replay the operations they are given on the row's current text, so an edit placed in the
 * row between load and save takes part in the result. The fixture installs a new fake before each
 * test and resets the session, campaign, error log and stores, which are shared by the whole
 * process.
 */
#pragma once
// Server rows in memory, failing on demand, for the store and settings tests.

#include "Campanha.h"
#include "DocumentStore.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

#include "PrintQt.h"

class FakeDocs : public IDocumentStore {
public:
    // tabela -> id -> column (upper case) -> text
    QHash<QString, QHash<qint64, QHash<QString, QString>>> rows;
    QHash<qint64, QString> fontes;
    bool falhaLer = false;
    bool falhaGravar = false;
    // Like falhaGravar, it throws before the row, enviadas or gravacoes change; only the message
    // differs.
    bool naoGrava = false;
    // Counts attempts, failed ones included, because it goes up before falhaLer is tested;
    // gravacoes goes up only once the changes are applied.
    int leituras = 0;
    int gravacoes = 0;
    QList<qint64> idsLivros;
    // Runs before each read: another copy of the program changing the row meanwhile.
    std::function<void()> antesDeLer;

    void poe(const QString &tabela, qint64 id, const QString &coluna, const QString &texto)
    {
        rows[tabela][id][coluna] = texto;
    }
    QString col(const QString &tabela, qint64 id, const QString &coluna) const
    {
        return rows.value(tabela).value(id).value(coluna);
    }

    std::optional<QHash<QString, QString>> lerLinha(const QString &tabela, const QStringList &colunas,
                                                    qint64 id) override
    {
        if (antesDeLer)
            antesDeLer();
        ++leituras;
        if (falhaLer)
            throw std::runtime_error("conexão perdida");
        // Looked up with value(), because operator[] would create the row that is being asked for.
        if (!rows.value(tabela).contains(id))
            return std::nullopt;
        QHash<QString, QString> out;
        for (const QString &c : colunas)
            out.insert(c, rows[tabela][id].value(c));
        return out;
    }
    // The server's AlterarDocumento: the changes replayed on the row's document as it is.
    QList<QList<IniOperacao>> enviadas;
    QString alterarDocumento(const QString &documento, qint64 id, const QList<IniOperacao> &ops) override
    {
        // INICIATIVAS goes to campanha.INICIATIVAS and FICHA to personagem.FICHA, but LOCAL goes
        // to local.CONFIG: only there do document and column names differ.
        const QString tabela = documento == "FICHA" ? "personagem" : documento == "LOCAL" ? "local" : "campanha";
        const QString coluna = documento == "LOCAL" ? "CONFIG" : documento;
        if (antesDeLer)
            antesDeLer();
        if (falhaGravar)
            throw std::runtime_error("tempo esgotado");
        if (naoGrava)
            throw std::runtime_error("o servidor não gravou o documento");
        if (!rows.value(tabela).contains(id))
            throw std::runtime_error(QStringLiteral("registro %1 não encontrado").arg(id).toStdString());
        enviadas.append(ops);
        IniDocument d;
        d.setText(rows[tabela][id].value(coluna));
        for (const IniOperacao &o : ops)
            d.apply(o);
        ++gravacoes;
        // Stores and returns the same text, so the caller sees edits made by others too.
        return rows[tabela][id][coluna] = d.text();
    }
    QStringList livros(const QList<qint64> &ids) override
    {
        idsLivros = ids;
        QStringList out;
        for (qint64 i : ids)
            if (fontes.contains(i))
                out.append(fontes[i]);
        return out;
    }
};

// Fresh program-wide state and a fake server for each test.
class StoresFixture : public ::testing::Test {
protected:
    std::shared_ptr<FakeDocs> fake = std::make_shared<FakeDocs>();
    QStringList alertas;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Uteis::ErrorBuffer().clear();
        for (auto d : {Uteis::Doc::Conf, Uteis::Doc::Ini, Uteis::Doc::Mst, Uteis::Doc::Ficha, Uteis::Doc::Mundo,
                       Uteis::Doc::Cidade, Uteis::Doc::Comercio, Uteis::Doc::Vtt})
            Uteis::Store(d).limpa();
        Uteis::CenaVTT().clear();
        Uteis::SetDocumentStore(fake);
        Uteis::SetAlerta([this](const QString &t) { alertas.append(t); });
    }
    void TearDown() override
    {
        // The alert callback captures this fixture, so it must be gone before the fixture is
        // destroyed.
        Uteis::SetDocumentStore(nullptr);
        Uteis::SetAlerta(nullptr);
    }
};

#pragma once
// One copy of the program, in its own process and folder, talking to the suite's server;
// its driver performs the steps sent here and answers with what the screen shows.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace e2e {

class Copia {
public:
    // `nome` names the copy in failures ("mestre", "jogador").
    Copia(const QString &nome, int porta);
    ~Copia();
    Copia(const Copia &) = delete;

    bool Viva() const { return m_proc && m_proc->state() == QProcess::Running; }
    const QString &Nome() const { return m_nome; }
    QString Pasta() const { return m_pasta.path(); }

    // One step; the answer, or {"ok": false, "erro": ...} when the copy did not answer.
    QJsonObject Passo(QJsonObject passo, int ms = 60000);

    // Widgets are named "Janela/Filho/..." by object name; "@Texto" is the one showing that
    // caption; "Nome#n" the n-th visible one of that name.
    testing::AssertionResult Clica(const QString &alvo, bool duplo = false);
    // A click that far from the widget's centre (a place on a map's picture).
    testing::AssertionResult ClicaEm(const QString &alvo, QPoint desvio);
    // A left drag over the widget from its centre moved by `de` to its centre moved by `ate`
    // (pixels), in `passos` moves.
    testing::AssertionResult Arrasta(const QString &alvo, QPoint de, QPoint ate, int passos = 8);
    testing::AssertionResult Escreve(const QString &alvo, const QString &texto, bool enter = false);
    // A combo box item, a tab, or a grid/list cell by its text (double-clicked when asked).
    testing::AssertionResult Escolhe(const QString &alvo, const QString &texto, bool duplo = false, int coluna = -1);
    testing::AssertionResult Celula(const QString &alvo, int linha, int coluna, bool duplo = false);
    // A stroke with the left button held, through points in the target's pixels.
    testing::AssertionResult Arrasta(const QString &alvo, const QList<QPoint> &pontos);
    testing::AssertionResult Tecla(const QString &alvo, const QString &tecla);
    testing::AssertionResult Fecha(const QString &alvo);
    // Waits in the copy until the condition holds: "visivel", "oculto", "habilitado", "desabilitado",
    // "texto" (equals), "contem", "mostra" (a grid cell), "celulaContem" (a cell holding the text),
    // "mensagem" (contains), "semMensagem", "ocioso" (every handler, with its server calls, has ended).
    // "oculto" and "semMensagem" hold only once the copy is idle; "oculto" fails on a target
    // no step of this copy ever found.
    testing::AssertionResult Espera(const QString &cond, const QString &alvo, const QString &valor = {},
                                    int ms = 30000);
    // The message dialog: waits for one containing `contem`, then answers with the button
    // captioned `botao`.
    testing::AssertionResult Responde(const QString &contem, const QString &botao);

    QString Le(const QString &alvo);
    QJsonObject Descreve(const QString &alvo);
    // How light the screen is at that far from the widget's centre (0 black .. 255 white),
    // as it is painted now; -1 when it cannot be read.
    int Claridade(const QString &alvo, QPoint desvio);
    QList<QStringList> Linhas(const QString &alvo);
    QStringList Colunas(const QString &alvo);
    // The cell of the row whose `chave` column shows `valor`, in column `coluna` (titles).
    QString Valor(const QString &alvo, const QString &chave, const QString &valor, const QString &coluna);
    QJsonObject Mensagem();
    QStringList Arvore(const QString &alvo);
    QStringList Janelas();
    // Errors the program logged (its own error buffer), for failure reports.
    QString Erros();

private:
    testing::AssertionResult Resultado(const QJsonObject &passo, const QJsonObject &r);

    QString m_nome;
    QTemporaryDir m_pasta;
    std::unique_ptr<QProcess> m_proc;
    QByteArray m_saida;
};

// The test build's artefacts the suite needs; empty when one is missing.
QString FaltaArtefato();

}

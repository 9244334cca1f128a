/*
 * Answers clicks on the tracker grid and gathers the people offered by the notes and messaging
 * boxes. A question is built for a row number but answered by key, so the answer finds the
 * combatant's row as it stands at that moment. Changes go into the grid first, and the target list
 * is rebuilt from there afterwards. The people lists draw on the server and on in-memory
 * documents, through the replaceable functions of FontesPessoas. A place document has to be loaded
 * before its sections are read.
 */
#include "SelecaoGrade.h"

#include "Campanha.h"
#include "Combate.h"
#include "Consulta.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QJsonObject>

namespace C = ColunaGrade;

namespace {

QString ini(Uteis::Doc d, const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(d, QStringLiteral("L"), secao, chave);
}

// Turns text into a positive id, with 0 for anything invalid, zero or negative. The query
// conditions below are built by joining strings, so ids pass through here and only digits reach
// them.
qint64 idSelecao(const QString &texto)
{
    const auto n = Uteis::IdValido(texto.trimmed());
    return n && *n > 0 ? *n : 0;
}

// The same id can arrive as a JSON number or as a JSON string. The number goes through qint64 so
// that it prints as plain digits, 7 giving "7", which idSelecao can then parse.
QString texto(const QJsonValue &v)
{
    return v.isDouble() ? QString::number(qint64(v.toDouble())) : v.toString();
}

void listaAlvos()
{
    // Calling an empty std::function throws, so with no service set the rebuild is skipped.
    if (ServicosCombate().ListaAlvos)
        ServicosCombate().ListaAlvos(false);
}

}

TFontesPessoas &FontesPessoas()
{
    // Built on the first call and shared from then on. The caller gets a reference, so a function
    // replaced here stays replaced for later calls.
    static TFontesPessoas f{
        [] { return Uteis::LerMST(); },
        [](const QString &i, const QString &tipo) { return Uteis::LerLocal(i, tipo); },
        [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao) {
            return Uteis::SelectRows(banco, tabela, campos, condicao, QString());
        },
        [](const QString &idCmp) {
            return Uteis::ServerCall(QStringLiteral("ListarMembros"), {QString::number(idSelecao(idCmp))}).toArray();
        },
    };
    return f;
}

namespace SelecaoGrade {

QString ChaveLinha(const TGradeIniciativa &grade, int linha)
{
    // Row 0 is not a combatant. Outside the combatant rows the key is empty, which LinhaDaChave
    // answers with 0.
    if (linha < 1 || linha >= grade.RowCount())
        return QString();
    return grade.ChaveDono(linha) + QLatin1Char('|') + grade.Cell(C::IniRow, linha);
}

int LinhaDaChave(const TGradeIniciativa &grade, const QString &chave)
{
    if (chave.isEmpty())
        return 0;
    // The search runs from the top, so if two rows held the same key the first would win.
    for (int r = 1; r < grade.RowCount(); ++r)
        if (ChaveLinha(grade, r) == chave)
            return r;
    return 0;
}

TPergunta PerguntaLado(const TGradeIniciativa &grade, int linha)
{
    // A side other than "Aliado", an empty one included, is offered "Aliado". MudaLado uses the
    // same test, so the two must change together.
    const QString lado = grade.Cell(C::Aliados, linha) == QLatin1String("Aliado") ? QStringLiteral("Inimigo")
                                                                                 : QStringLiteral("Aliado");
    return {QStringLiteral("Definir ") + grade.Cell(C::Nome, linha) + QStringLiteral(" como ") + lado + QLatin1Char('?'),
            ChaveLinha(grade, linha)};
}

bool MudaLado(TGradeIniciativa &grade, const QString &chave)
{
    const int linha = LinhaDaChave(grade, chave);
    if (linha < 1)
        return false;
    // The new side comes from the row's present cell, not from the question's text, because only
    // the key travels with the answer.
    const QString lado = grade.Cell(C::Aliados, linha) == QLatin1String("Aliado") ? QStringLiteral("Inimigo")
                                                                                 : QStringLiteral("Aliado");
    grade.SetCell(C::Aliados, linha, lado);
    // Kept in memory: the side reaches the server with the next save of the combat.
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("PDM"), grade.Cell(C::ID, linha), lado);
    listaAlvos();
    return true;
}

QString AlternaListar(TGradeIniciativa &grade, int linha)
{
    if (linha < 1 || linha >= grade.RowCount())
        return QString();
    QString alerta;
    // Only the change from "S" to "N" gives an alert. An empty mark counts as not listed, so the
    // first click on it sets "S".
    if (grade.Cell(C::Listar, linha) == QLatin1String("S")) {
        grade.SetCell(C::Listar, linha, QStringLiteral("N"));
        alerta = grade.Cell(C::Nome, linha) +
                 QStringLiteral(" Foi definido como NÃO LISTADO como Alvo para as Rolagens, Magias e Ações");
    } else {
        grade.SetCell(C::Listar, linha, QStringLiteral("S"));
    }
    listaAlvos();
    return alerta;
}

TPessoas ListarNPCs()
{
    TPessoas p;
    const TFontesPessoas &f = FontesPessoas();
    // An invalid campaign id becomes "0", which keeps the condition below well formed.
    const QString cmp = QString::number(idSelecao(Sessao().vID_CMP));
    const auto servidor = [&](const QString &tabela, const QString &campos, const QString &cond) {
        return f.Servidor ? f.Servidor(QStringLiteral("campanha"), tabela, campos, cond) : QString();
    };

    Uteis::RecordReader pdm(servidor(QStringLiteral("personagem"), QStringLiteral("NOME,OUTROS"),
                                     QStringLiteral("TP = 'PDM' and ID_CMP = ") + cmp));
    while (pdm.next())
        p.npcs.append({pdm.value(u"NOME"), pdm.value(u"OUTROS")});

    // With no loader set, the master document is read as it already stands in memory; a loader
    // that fails skips these names.
    if (!f.LerMST || f.LerMST()) {
        const int n = TGradeIniciativa::Inteiro(ini(Uteis::Doc::Mst, QStringLiteral("NPC"), QStringLiteral("QTDE")), 0);
        // Entries are numbered from 0 here and in the city, so a QTDE of 3 reads keys 0, 1 and 2.
        // The shops count from 1.
        for (int i = 0; i < n; ++i) {
            const QString v = ini(Uteis::Doc::Mst, QStringLiteral("NPC"), QString::number(i));
            if (!v.isEmpty())
                p.npcs.append({v.section(QLatin1Char('|'), 0, 0), v.section(QLatin1Char('|'), 1, 1)});
        }
    }

    // The city id is a whole number before it is looked up; 16 and below are no city.
    const qint64 cidade = idSelecao(Campanha().vIdCidade);
    if (cidade > 16 && f.LerLocal && f.LerLocal(QString::number(cidade), QStringLiteral("Cidade"))) {
        const QString nomeCidade = ini(Uteis::Doc::Cidade, QStringLiteral("Geral"), QStringLiteral("Nome"));
        const int n = TGradeIniciativa::Inteiro(ini(Uteis::Doc::Cidade, QStringLiteral("PDM"), QStringLiteral("QTDE")), 0);
        for (int i = 0; i < n; ++i) {
            const QString v = ini(Uteis::Doc::Cidade, QStringLiteral("PDM"), QString::number(i));
            // The name is the third field and the role the first: "Guarda|x|Rui" in a city named
            // Alva is listed as "Rui" with "Guarda de Alva". Empty entries are passed over without
            // ending the loop.
            if (!v.isEmpty())
                p.npcs.append({v.section(QLatin1Char('|'), 2, 2),
                               v.section(QLatin1Char('|'), 0, 0) + QStringLiteral(" de ") + nomeCidade});
        }
        Uteis::RecordReader lojas(servidor(QStringLiteral("local"), QStringLiteral("ID"),
                                           QStringLiteral("ID_CIT = ") + QString::number(cidade)));
        while (lojas.next()) {
            const qint64 loja = idSelecao(lojas.value(u"ID"));
            // Each shop is read right after its own load, because Doc::Comercio does not say which
            // shop it holds. A shop that cannot be loaded is skipped and the others still follow.
            if (loja < 1 || !f.LerLocal(QString::number(loja), QStringLiteral("Comercio")))
                continue;
            const QString nomeLoja = ini(Uteis::Doc::Comercio, QStringLiteral("Geral"), QStringLiteral("Nome"));
            const int m =
                TGradeIniciativa::Inteiro(ini(Uteis::Doc::Comercio, QStringLiteral("PDM"), QStringLiteral("QTDE")), 0);
            // Shop entries run from 1 to QTDE inclusive, so a QTDE of 3 reads keys 1, 2 and 3.
            for (int i = 1; i <= m; ++i) {
                const QString v = ini(Uteis::Doc::Comercio, QStringLiteral("PDM"), QString::number(i));
                // "|||" is an entry whose fields are all blank; it would otherwise add a person
                // with no name.
                if (v.isEmpty() || v == QLatin1String("|||"))
                    continue;
                p.npcs.append({v.section(QLatin1Char('|'), 2, 2), v.section(QLatin1Char('|'), 0, 0) +
                                                                      QStringLiteral(" da ") + nomeLoja +
                                                                      QStringLiteral(" de ") + nomeCidade});
            }
        }
    }

    // Only the box lists are copied over, since ListarJogadores leaves npcs empty and the names
    // gathered above must stay.
    const TPessoas j = ListarJogadores();
    p.enviarPara = j.enviarPara;
    p.idsEnviar = j.idsEnviar;
    p.controle = j.controle;
    p.idsControle = j.idsControle;
    p.usuariosControle = j.usuariosControle;
    return p;
}

TPessoas ListarJogadores()
{
    TPessoas p;
    const TFontesPessoas &f = FontesPessoas();
    // The players' names come from the server, which alone reads the accounts.
    p.enviarPara << QStringLiteral("Todos");
    p.idsEnviar << 0;
    const QJsonArray membros = f.Membros ? f.Membros(QString::number(idSelecao(Sessao().vID_CMP))) : QJsonArray();
    for (const QJsonValue &v : membros) {
        const QJsonObject o = v.toObject();
        const qint64 idPer = idSelecao(texto(o.value(QStringLiteral("ID_PER"))));
        // A member without a character is left out of all five lists at once, which keeps their
        // positions matched. Two members, one of them without a character, give two entries in
        // enviarPara and one in controle.
        if (idPer < 1)
            continue;
        const QString nome = o.value(QStringLiteral("NOME")).toString();
        p.enviarPara << nome;
        p.idsEnviar << idPer;
        p.controle << o.value(QStringLiteral("USUARIO")).toString() + QLatin1Char('|') + nome;
        p.idsControle << idPer;
        p.usuariosControle << idSelecao(texto(o.value(QStringLiteral("ID_USU"))));
    }
    return p;
}

}

/*
 * Holds the decisions behind the master's tools in the tracker: session report, turn count, which
 * sheet to open, NPC entries and temporary control of a character. Most functions only turn grid
 * cells or text into an answer for the caller to act on. Two have effects: RegistraNPC changes and
 * saves the Mst document, and Controle grants access and then notifies the player. Both reach the
 * outside through the replaceable functions in FontesMestre and FontesControle.
 */
#include "FerramentasMestre.h"

#include "Beneficios.h"
#include "Comando.h"
#include "Concessoes.h"
#include "EnvioJogadores.h"
#include "Sessao.h"
#include "Conexao.h"
#include "Stores.h"
#include "Tags.h"

#include <QRegularExpression>

TFontesControle &FontesControle()
{
    static TFontesControle f{
        [](qint64 idPer, qint64 idUsuario) { return Concessoes::Conceder(idPer, idUsuario); },
        [](qint64 id) { return Concessoes::Revogar(id); },
    };
    return f;
}

// Starts with no functions set, in which case RegistraNPC falls back to the Uteis routines.
TFontesMestre &FontesMestre()
{
    static TFontesMestre f;
    return f;
}

namespace FerramentasMestre {

namespace C = ColunaGrade;

// Lists only what differs from the expected state, one line each: vMestre is reported when false,
// the other flags when true. An empty text means there is nothing to report.
QString RelatorioRefresh(const TSessao &s)
{
    QString r;
    if (s.Crinado)
        r += QStringLiteral("\rCrinado = True");
    if (s.vMontando)
        r += QStringLiteral("\rvMontando = True");
    if (!s.vCallDano.isEmpty())
        r += QStringLiteral("\rvCallDano = ") + s.vCallDano;
    if (s.vPDJ)
        r += QStringLiteral("\rvPDJ = True");
    if (!s.vMestre)
        r += QStringLiteral("\rvMestre = False");
    return r;
}

// Returns the new cell text with the TUR tag set; the grid itself is not touched, so the caller
// has to store it.
QString Contagem(const QString &celula, const QString &turnos)
{
    return Uteis::SetTag(celula, QStringLiteral("TUR"), turnos);
}

QString ConfirmaContagem(const QString &nome, const QString &turnos)
{
    return QStringLiteral("Setado uma Contagem de Turnos para ") + nome + QStringLiteral(" de ") + turnos +
           QStringLiteral(" Turnos");
}

// Strips a prefix up to the first " - " and then everything from the first underscore: "Chefe -
// Lobo_3" gives "Lobo". A name with neither is returned as it is.
QString NomeCriatura(const QString &nome)
{
    QString n = nome;
    if (const qsizetype i = n.indexOf(QStringLiteral(" - ")); i >= 0)
        n = n.mid(i + 3);
    if (const qsizetype i = n.indexOf(u'_'); i >= 0)
        n = n.left(i);
    return n;
}

std::optional<qint64> IdFicha(const QString &coluna)
{
    QString id = coluna;
    // Drops up to two leading pieces, and the next step cuts whatever follows the id: "A_B_12_3"
    // and "A_12" both give 12, and a bare "12" is kept.
    for (int i = 0; i < 2; ++i)
        if (const qsizetype p = id.indexOf(u'_'); p >= 0)
            id = id.mid(p + 1);
    if (const qsizetype p = id.indexOf(u'_'); p >= 0)
        id = id.left(p);
    // At most 18 digits, so the conversion below cannot overflow 64 bits. Signs and letters are
    // refused here, zero at the end.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,18}$"));
    id = id.trimmed();
    if (!inteiro.match(id).hasMatch())
        return std::nullopt;
    const qint64 n = id.toLongLong();
    return n > 0 ? std::optional<qint64>(n) : std::nullopt;
}

// Chooses how to open the sheet of a row. A row outside the grid, row 0 or an unreadable id
// returns the TFicha as constructed.
TFicha DecideFicha(const IGradeIniciativa &grade, int linha, bool novaInstancia)
{
    TFicha f;
    if (linha < 1 || linha >= grade.RowCount())
        return f;
    const QString k = grade.Cell(C::TP, linha);
    // Other kinds, such as the troop rows TRP, have no character sheet of their own and are looked
    // up by creature name.
    if (k != QLatin1String("ALI") && k != QLatin1String("PDJ") && k != QLatin1String("PDM")) {
        f.tipo = TFicha::Tipo::Criatura;
        f.nome = NomeCriatura(grade.Cell(C::Nome, linha));
        return f;
    }
    const auto id = IdFicha(grade.Cell(C::ID, linha));
    if (!id)
        return f;
    f.id = *id;
    // An ally's sheet lives in its owner's character: it opens here only.
    f.tipo = novaInstancia && k != QLatin1String("ALI") ? TFicha::Tipo::NovaCopia : TFicha::Tipo::Aqui;
    return f;
}

QStringList ArgumentosCopia(qint64 idPer)
{
    return {QString::number(idPer)};
}

// Exact, case-sensitive match; -1 when the name is not in the list.
int PrimeiraCriatura(const QStringList &nomes, const QString &nome)
{
    return int(nomes.indexOf(nome));
}

// Appends an entry under the next free number of the NPC section. The document is read first,
// changed in memory and saved at the end; a failed read returns false with nothing changed.
bool RegistraNPC(const QString &entrada)
{
    const TFontesMestre &f = FontesMestre();
    if (!(f.LerMST ? f.LerMST() : Uteis::LerMST()))
        return false;
    using Uteis::Doc;
    const QString secao = QStringLiteral("NPC");
    bool ok = false;
    // A missing, non-numeric or negative QTDE counts as 0. With QTDE at 5 and key 5 already
    // filled, the entry goes to 6 and QTDE becomes 7.
    int n = Uteis::MemIniOp(Doc::Mst, QStringLiteral("L"), secao, QStringLiteral("QTDE")).trimmed().toInt(&ok);
    if (!ok || n < 0)
        n = 0;
    // A number another copy left without raising QTDE is not written over.
    while (!Uteis::MemIniOp(Doc::Mst, QStringLiteral("L"), secao, QString::number(n)).isEmpty())
        ++n;
    Uteis::MemIniOp(Doc::Mst, QStringLiteral("G"), secao, QStringLiteral("QTDE"), QString::number(n + 1));
    Uteis::MemIniOp(Doc::Mst, QStringLiteral("G"), secao, QString::number(n), entrada);
    // The "--" key is removed and written again so that it comes after the entry just added.
    Uteis::MemIniOp(Doc::Mst, QStringLiteral("D"), secao, QStringLiteral("--"));
    Uteis::MemIniOp(Doc::Mst, QStringLiteral("G"), secao, QStringLiteral("--"), LinhaFim);
    return f.GravaMST ? f.GravaMST() : Uteis::GravaMST();
}

// Gives a player temporary control of a character or PDM. Everything is checked before the first
// server call; Alerta marks a choice the master can correct, Erro a failed operation.
TResultado Controle(const IGradeIniciativa &grade, int linha, const std::optional<TEscolhaControle> &escolha)
{
    using T = TResultado::Tipo;
    if (!escolha || escolha->idUsuario <= 0)
        return {T::Alerta, QStringLiteral("Defina o Jogador que irá controlar o personagem temporariamente na lista ao lado!")};
    // An invalid row yields an empty kind and so gets the same alert as a row of the wrong kind.
    const QString k = linha >= 1 && linha < grade.RowCount() ? grade.Cell(C::TP, linha) : QString();
    if (k != QLatin1String("PDJ") && k != QLatin1String("PDM"))
        return {T::Alerta, QStringLiteral("Jogadores podem controlar apenas Personagens ou PDMs")};
    const auto id = IdFicha(grade.Cell(C::ID, linha));
    if (!id)
        return {T::Alerta, QStringLiteral("Jogadores podem controlar apenas Personagens ou PDMs")};
    // Compares the row's character with the chosen player's own, who needs no grant for it.
    if (*id == escolha->idPer)
        return {T::Alerta, QStringLiteral("Não é Necessário enviar o controle deste personagem a seu próprio jogador!")};
    const TFontesControle &f = FontesControle();
    if (!f.Conceder)
        return {T::Erro, QStringLiteral("O controle temporário não está disponível.")};
    qint64 concessao = 0;
    try {
        // The grant comes before the message, so it is already in place when the player is told.
        // Its id is kept for the undo below.
        concessao = f.Conceder(*id, escolha->idUsuario);
    } catch (const std::exception &e) {
        return {T::Erro, QStringLiteral("O controle não foi concedido.\r") + MotivoErro(e)};
    }
    try {
        EnvioJogadores::Envia({QStringLiteral("E"), QStringLiteral("PDJ"), QString::number(escolha->idPer),
                               Canal::TComando({QStringLiteral("CONTROL")}).AddCampo(*id).Texto()});
    } catch (const std::exception &e) {
        // Nobody was told: the grant would only sit there until it expires.
        QString desfeito;
        // Has its own try so that a failing undo does not escape and hide the sending error; both
        // reasons end up in the answer.
        try {
            if (f.Revogar)
                f.Revogar(concessao);
        } catch (const std::exception &r) {
            desfeito = QStringLiteral("\rO controle concedido não pôde ser desfeito: ") + MotivoErro(r);
        }
        return {T::Erro, QStringLiteral("O controle não foi enviado para ") + escolha->usuario + QStringLiteral(".\r") +
                             MotivoErro(e) + desfeito};
    }
    return {T::Feito, QStringLiteral("Controle Temporário da Ficha enviado para ") + escolha->usuario +
                          QStringLiteral(".\r* Após Sair da Ficha o jogador não conseguirá reabri-la")};
}

}

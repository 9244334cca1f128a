/*
 * Decides what the actions form shows and does from plain values: the caller's name list, ids,
 * flags and widths go in, and small structs, enums or numbers come out for the form to act on. The
 * caller is matched by name through Chamador, and where several names could match, the order of
 * the tests settles the result. Targets follow their own path: PersonagensCampanha reads the
 * roster, MontaAlvos merges it with the tracker's targets, AlternaMarca toggles marks on the rows,
 * and ParaServico converts them for the action service. No state is kept between calls.
 */
#include "RegrasFrmAcoes.h"

#include "Alvos.h"
#include "Consulta.h"
#include "Listas.h"
#include "ServicoAcoes.h"
#include "Stores.h"
#include "Tags.h"

#include <algorithm>

namespace FrmAcoesRegras {

// callingFormName is treated as a list that may hold several form names, so two different forms
// can both match the same caller.
bool Chamador(const QString &callingFormName, const QString &form)
{
    return Uteis::ListContains(form, callingFormName, true, true, true);
}

// An id that parses but is zero or negative counts as no campaign, so callers need only test
// whether a value came back.
std::optional<qint64> Campanha(const QString &idCampanha)
{
    const auto id = Uteis::IdValido(idCampanha);
    if (id && *id > 0)
        return id;
    return std::nullopt;
}

// With no recognised caller, modo and chave keep the defaults of TDono while the boxes are still
// filled. Outside the tracker the set is 1 to 10 plus 13 and 14, and a campaign adds 11 and 12.
TDono Dono(const QString &callingFormName, const QString &idPersonagem, const QString &vTPINI,
           const QString &idCampanha)
{
    TDono d;
    d.idPersonagem = idPersonagem;
    d.regrasCampanha = Campanha(idCampanha).has_value();
    // Description and dice stay in every case.
    d.caixas = {13, 14};
    // Tested first and returned early: the tracker gets boxes 13 and 14 alone, and the character
    // id passed in is replaced by "0".
    if (Chamador(callingFormName, QStringLiteral("FrmINI"))) {
        d.modo = QStringLiteral("M");
        d.idPersonagem = QStringLiteral("0");
        d.chave = vTPINI;
        return d;
    }
    for (int i = 1; i <= 10; ++i)
        d.caixas.insert(i);
    if (d.regrasCampanha) {
        d.caixas.insert(11);
        d.caixas.insert(12);
    }
    if (Chamador(callingFormName, QStringLiteral("FrmFichas")) || Chamador(callingFormName, QStringLiteral("FrmFormas"))) {
        d.modo = QStringLiteral("P");
        d.chave = QStringLiteral("PDJ_") + idPersonagem;
    } else if (Chamador(callingFormName, QStringLiteral("FrmAliados"))) {
        d.modo = QStringLiteral("M");
        d.chave = vTPINI;
    }
    return d;
}

// The tracker ignores both check boxes and depends on the exact label text, so rewording that
// label changes this result.
bool FimTurnoVisivel(const QString &callingFormName, const QString &rotuloCombateINI, bool caixaFicha,
                     bool caixaAliados)
{
    if (Chamador(callingFormName, QStringLiteral("FrmINI")))
        return rotuloCombateINI == QStringLiteral("Próximo");
    if (Chamador(callingFormName, QStringLiteral("FrmFichas")) || Chamador(callingFormName, QStringLiteral("FrmFormas")))
        return caixaFicha;
    if (Chamador(callingFormName, QStringLiteral("FrmAliados")))
        return caixaAliados;
    return false;
}

// Width 590 gives (590 - 70) / 13 = 40; from width 980 upwards the cap of 70 applies.
double TamanhoExpandido(double larguraLista)
{
    return std::min((larguraLista - 70) / 13, 70.0);
}

// The larger divisor gives smaller buttons for the same list: width 670 gives 40, and the cap is
// reached only at 1120.
double TamanhoReduzido(double larguraLista)
{
    return std::min((larguraLista - 70) / 15, 70.0);
}

// The comparison is strict. With a form 400 wide, a left end of 375 keeps the height s, while 376
// adds 5.
double AlturaFaixa(double s, double fimEsquerda, double larguraForm)
{
    return fimEsquerda + 25 > larguraForm ? s + 5 : s;
}

// In theme 1 the glyph loses a fifth of its size and the second value is half of that loss: s = 50
// gives 40 and 5.
TGlifo Glifo(double s, int tema)
{
    if (tema == 1)
        return {s - s / 5, s / 10};
    return {s, 0};
}

double RaioBotao(double altura, int tema)
{
    return tema == 1 ? altura / 6 : altura / 2;
}

int EntradaGuia(int caixa, bool fichaPendente)
{
    // Must come before the general range, which also accepts box 10 and would return 9 instead of
    // 5. Boxes without an entry, such as 9 and 11, end in -1.
    if (caixa == 10 && fichaPendente)
        return 5;
    if ((caixa >= 1 && caixa <= 8) || caixa == 10 || caixa == 12)
        return caixa - 1;
    return -1;
}

// An already visible board wins over everything else. The master can open it whatever the scene
// text says; others need exactly "True".
TTabuleiro Tabuleiro(bool visivel, bool mestre, const QString &cenaAberta)
{
    if (visivel)
        return TTabuleiro::Frente;
    if (!mestre && cenaAberta != QStringLiteral("True"))
        return TTabuleiro::Alerta;
    return TTabuleiro::Abre;
}

QString RotuloFala(int caracteres)
{
    // The label's text is the system's own, spelling included.
    return QStringLiteral("Mensagem Falada (") + QString::number(caracteres) + QStringLiteral("/100)");
}

// The first match wins. FrmFormas and FrmAliados are tested before vPDJ, so a player who came from
// one of them returns there and not to the sheet.
TRetorno RetornoFechar(const QString &cfn, bool vPDJ, bool vMestre)
{
    if (Chamador(cfn, QStringLiteral("FrmMagias")))
        return TRetorno::Magias;
    if (Chamador(cfn, QStringLiteral("FrmFormas")))
        return TRetorno::Formas;
    if (Chamador(cfn, QStringLiteral("FrmAliados")))
        return TRetorno::Aliados;
    if (vPDJ || Chamador(cfn, QStringLiteral("FrmFichas")))
        return TRetorno::Ficha;
    if (vMestre || Chamador(cfn, QStringLiteral("FrmINI")))
        return TRetorno::Rastreador;
    return TRetorno::Nenhum;
}

TSaida Saida(const QString &callingFormName, bool recalculoPendente, bool vPDJ, bool esconder)
{
    TSaida r;
    // Both names are removed before any test, so the refresh below is chosen from the remaining
    // callers. The shortened list is returned even when no recalculation is pending.
    r.callingFormName = Uteis::ListRemove(QStringLiteral("FrmMagias"),
                                          Uteis::ListRemove(QStringLiteral("FrmAcoes"), callingFormName));
    if (!recalculoPendente)
        return r;
    if (Chamador(r.callingFormName, QStringLiteral("FrmINI"))) {
        // The tracker recomputes its row; the flag stays for its own refresh.
        r.limpaPDJ = esconder;
        r.refresco = TRefresco::LinhaRastreador;
        return r;
    }
    if (!vPDJ)
        return r;
    if (Chamador(r.callingFormName, QStringLiteral("FrmFichas")))
        r.refresco = TRefresco::ImpressaoFicha;
    else if (Chamador(r.callingFormName, QStringLiteral("FrmAliados")))
        r.refresco = TRefresco::MontaAliado;
    else if (Chamador(r.callingFormName, QStringLiteral("FrmFormas")))
        r.refresco = TRefresco::MudaForma;
    // Set for a player even when none of the three forms matched, in which case refresco keeps its
    // default.
    r.limpaPendente = true;
    return r;
}

std::optional<TCategoria> Categoria(int tag, const QString &busca)
{
    struct L {
        int tag, titulo;
        const char *texto;
    };
    // The tag asked for and the title number are separate: tag 3 maps to title 7, and tag 7 to
    // title 4. A tag not listed, such as 4, yields no category.
    static const L tabela[] = {
        {0, 0, "Ações Ativas"},
        {1, 1, "Ações na Rodada"},
        {2, 2, "Ações de Ataques"},
        {3, 7, "Condição / Estado"},
        {5, 11, "Ataques e Qualidades Especiais"},
        {6, 6, "Manipulação de Itens"},
        {7, 4, "Conjuração de Magias e HSM"},
        {8, 5, "Ações de Movimento"},
        {9, 10, "Ações do Dia a Dia"},
        {10, 8, "Testes de Hab., Resist. e Outros"},
        {90, 90, "Ações Contendo "},
        {97, 97, "Talentos Condicionais"},
        {99, 99, "Ações Mais Usadas"},
    };
    for (const L &l : tabela) {
        if (l.tag != tag)
            continue;
        TCategoria c;
        c.tagTitulo = l.titulo;
        c.titulo = QString::fromUtf8(l.texto);
        if (tag == 90)
            c.titulo += busca;
        // The root is built from the title number, not the tag, so tag 5 gives "11".
        c.raiz = QString::number(l.titulo);
        return c;
    }
    return std::nullopt;
}

TRolagemMestre RolagemMestre(bool iniPendente, int linhas, const QString &tipoLinha, bool recalculoPendente,
                             const QString &modoAtual)
{
    TRolagemMestre r{modoAtual, false};
    // Pending initiatives need more than one row; with a single row the next branch picks "Clima"
    // even if they are pending.
    if (iniPendente && linhas > 1) {
        r.modo = QStringLiteral("Iniciativas");
    } else if (linhas == 1) {
        // Rows of type PDJ or ALI match none of the branches, so modoAtual is returned unchanged
        // and no row update is requested.
        r.modo = QStringLiteral("Clima");
    } else if (tipoLinha != QStringLiteral("PDJ") && tipoLinha != QStringLiteral("ALI")) {
        r.atualizaLinha = recalculoPendente;
        r.modo = QStringLiteral("Ataque");
    }
    return r;
}

// The origin is set whenever a caller matches, but the preparation only when a recalculation is
// pending. Otherwise preparo keeps its default.
TRolagemJogador RolagemJogador(const QString &cfn, bool recalculoPendente)
{
    TRolagemJogador r;
    if (Chamador(cfn, QStringLiteral("FrmFichas"))) {
        r.orgPDJ = QStringLiteral("Ficha");
        if (recalculoPendente)
            r.preparo = TPreparo::CalculoFicha;
    } else if (Chamador(cfn, QStringLiteral("FrmAliados"))) {
        r.orgPDJ = QStringLiteral("Aliados");
        if (recalculoPendente)
            r.preparo = TPreparo::MontaAliado;
    } else if (Chamador(cfn, QStringLiteral("FrmFormas"))) {
        r.orgPDJ = QStringLiteral("Forma");
        if (recalculoPendente)
            r.preparo = TPreparo::FinalizaForma;
    }
    return r;
}

TFimTurno FimTurno(const QString &cfn, const QString &chaveAtuante, const QString &idPersonagem,
                   const QString &vTPINI)
{
    if (Chamador(cfn, QStringLiteral("FrmINI")))
        return TFimTurno::Rastreador;
    // Checked before the comparisons, since an empty acting key would otherwise equal an empty
    // vTPINI and be taken for an ally.
    if (chaveAtuante.isEmpty())
        return TFimTurno::Nada;
    // For character 12 the acting key must be "PDJ_12", the same form that Dono builds for the
    // sheet.
    if (chaveAtuante == QStringLiteral("PDJ_") + idPersonagem)
        return TFimTurno::Ficha;
    if (chaveAtuante == vTPINI)
        return TFimTurno::Aliado;
    return TFimTurno::Nada;
}

namespace {

// Rows may be shorter than the column asked for; a missing column reads as empty text.
QString Campo(const QStringList &alvo, int coluna)
{
    return coluna < alvo.size() ? alvo.at(coluna) : QString();
}

void Acrescenta(QList<TLinhaAlvo> &linhas, const QString &nome, const QString &tipo, const QString &id)
{
    // Rows without a positive id are dropped silently, so the result can be shorter than its
    // sources. Those kept start unmarked.
    const auto n = Uteis::IdValido(id);
    if (!n || *n <= 0)
        return;
    linhas.append({QString(), nome, tipo, *n});
}

}

QList<TLinhaAlvo> MontaAlvos(TFiltroAlvos filtro, const QList<TPersonagemCampanha> &personagens,
                             const QVector<QStringList> &alvos)
{
    QList<TLinhaAlvo> r;
    auto pdjs = [&] {
        for (const TPersonagemCampanha &p : personagens)
            Acrescenta(r, p.nome, p.tp, p.id);
    };
    const QString PDJ = QStringLiteral("PDJ");
    switch (filtro) {
    case TFiltroAlvos::Todos:
        pdjs();
        // Player characters already came from the roster, so PDJ rows are skipped here to avoid
        // listing them twice.
        for (const QStringList &a : alvos)
            if (Campo(a, ColAlvo::TIPO) != PDJ)
                Acrescenta(r, Campo(a, ColAlvo::NOME), Campo(a, ColAlvo::TIPO), Campo(a, ColAlvo::ID_PER));
        break;
    case TFiltroAlvos::Aliados:
        // The roster stands in only when there are no targets at all; the loop below then adds
        // nothing.
        if (alvos.isEmpty())
            pdjs();
        for (const QStringList &a : alvos)
            if (Campo(a, ColAlvo::TIPO) != PDJ && Campo(a, ColAlvo::ALI) == QStringLiteral("A"))
                Acrescenta(r, Campo(a, ColAlvo::NOME), Campo(a, ColAlvo::TIPO), Campo(a, ColAlvo::ID_PER));
        break;
    case TFiltroAlvos::Inimigos:
        // The roster is not used for enemies, and the type is not checked: a PDJ row flagged "I"
        // is listed too.
        for (const QStringList &a : alvos)
            if (Campo(a, ColAlvo::ALI) == QStringLiteral("I"))
                Acrescenta(r, Campo(a, ColAlvo::NOME), Campo(a, ColAlvo::TIPO), Campo(a, ColAlvo::ID_PER));
        break;
    }
    return r;
}

void AlternaMarca(QList<TLinhaAlvo> &linhas, int linha)
{
    // An index outside the list, including -1 for no selection, leaves the marks untouched.
    if (linha < 0 || linha >= linhas.size())
        return;
    // Taken by reference so that the toggle changes the row inside the list and not a copy.
    QString &m = linhas[linha].marca;
    m = m == Marca ? QString() : Marca;
}

// Keeps the order and passes unmarked rows along as well, with marca telling them apart. The id
// goes back to text.
QList<TAlvoAcao> ParaServico(const QList<TLinhaAlvo> &linhas)
{
    QList<TAlvoAcao> r;
    for (const TLinhaAlvo &l : linhas) {
        TAlvoAcao a;
        a.marca = l.marca;
        a.nome = l.nome;
        a.tipo = l.tipo;
        a.id = QString::number(l.id);
        r.append(a);
    }
    return r;
}

QList<TPersonagemCampanha> PersonagensCampanha(const QString &idCampanha)
{
    QList<TPersonagemCampanha> r;
    const auto cmp = Uteis::IdValido(idCampanha);
    // An id that does not parse gives an empty roster without running a query.
    if (!cmp)
        return r;
    // The filter is built from the parsed number, not from the text received, so nothing but
    // digits of a valid id reaches the condition.
    Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                             QStringLiteral("ID,TP,NOME"),
                                             QStringLiteral("TP = 'PDJ' and ID_CMP = ") + QString::number(*cmp),
                                             QString()));
    while (rr.next())
        r.append({rr.value(QStringLiteral("ID")), rr.value(QStringLiteral("TP")), rr.value(QStringLiteral("NOME"))});
    return r;
}

}

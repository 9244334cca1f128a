/*
 * Turns the turning entry of the special abilities into dice boxes, then into a finished roll.
 * MontaExpulsar fills the d20 and d6 boxes and returns the alert; RolaExpulsar later reads those
 * boxes as the form holds them, settles the daily limit, rolls through RolaDadosLivres and builds
 * the result box and the master's report. RolaExpulsar writes no sheet, log or channel itself: all
 * of that waits in TSaidaExpulsar until AplicaExpulsar hands it to the callbacks. When the limit
 * question comes back, the caller asks it and calls RolaExpulsar again with the button tag set to
 * TagExpulsarAlemLimite.
 */
#include "ExpulsarMortos.h"

#include "Comando.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"

#include <algorithm>

namespace Rolagem {

namespace {

QString u8Expulsar(const char *t) { return QString::fromUtf8(t); }

// Decides whether a stored daily count was ever written. One digit anywhere is enough, so a stored
// "0" counts as spent rather than as a new day.
bool temDigitoExpulsar(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); });
}

bool naListaExpulsar(const char *id, const QString &lista)
{
    return Uteis::ListContains(QString::fromLatin1(id), lista, true, true, true);
}

// A feat of the acting ally counts as much as one of the character's own.
bool temTalentoExpulsar(const char *id, const TEntradaMontaExpulsar &e)
{
    return naListaExpulsar(id, e.talentos) || naListaExpulsar(id, e.talentosAliado);
}

QString comando(const QString &texto)
{
    return Canal::TComando({QStringLiteral("MSG")}).AddCampo(texto).Texto();
}

TEnvioCanal aoMestre(const QString &idCmp, const QString &texto)
{
    return {QStringLiteral("E"), QStringLiteral("MST"), idCmp, QStringLiteral("0"), comando(texto)};
}

// Shared by the log line and the master's message, so both word the warning alike.
const QString kAlemDoLimite = u8Expulsar("Expulsar ou Fascinar Mortos-Vivos usado");

}

bool TipoExpulsar(const QString &tipo)
{
    // The text is lowered first because the literal is all lower case; the kind may carry other
    // words around it.
    return tipo.toLower().contains(QLatin1String("expulsar ou fascinar mortos-vivos"));
}

QString MontaExpulsar(const TEntradaMontaExpulsar &e, TCamposTipo &c)
{
    const int car = Uteis::AbilityModifier(e.carisma);
    c.alvosOcultos = true;
    // Either spell, on the character or the ally, gives a single +4; having both does not add up.
    int b = naListaExpulsar("MAG_1651", e.ativos) || naListaExpulsar("MAG_786", e.ativos) || naListaExpulsar("MAG_1651", e.ativosAliado)
                    || naListaExpulsar("MAG_786", e.ativosAliado)
                ? 4
                : 0;
    c.qd[Dado::D20] = QStringLiteral("1");
    // Written before the items are looked at, so an item bonus reaches the damage only. With a
    // Charisma modifier of +3, a spell active, item 1100 and level 5, the d20 gets 3 + 4 = 7 and
    // the d6 gets 5 + 3 + 7 = 15.
    c.sd[Dado::D20] = QString::number(car + b);
    // The chain runs from the largest bonus down and stops at the first match, so several of these
    // items never stack.
    if (naListaExpulsar("1065", e.itens) || naListaExpulsar("2188", e.itens) || naListaExpulsar("1731", e.itens))
        b += 4;
    else if (naListaExpulsar("1100", e.itens))
        b += 3;
    else if (naListaExpulsar("2771", e.itens))
        b += 2;
    const int dano = ValorCaixa(e.complemento) + car + b;
    c.qd[Dado::D6] = QStringLiteral("2");
    c.sd[Dado::D6] = QString::number(dano);

    // Both feat notes go up when the character has both: each changes a different die.
    QString aviso;
    if (temTalentoExpulsar("167", e))
        aviso += u8Expulsar("* Caso esteja Usando o Talento Elevar Expulsão, Tire manualmente o valor do dano(D6) e "
                    "adicione ao Teste (D20)\r");
    // Maximized means both d6 show 6, hence the 12: a modifier of 15 announces 27.
    if (temTalentoExpulsar("1242", e))
        aviso += u8Expulsar("* Caso esteja Usando o Talento Expulsão Maximizada, informe antes ao Mestre o dano será ")
                 + QString::number(dano + 12) + QLatin1Char('\r');
    aviso += u8Expulsar("* Caso o Personagem esteja na área afetada pelas magias Consagrar, Conspurcar, Santificar, "
                "Trenodia Infernal ou outra magia de área adicione o bônus referente ao D20 se aplicável");
    return aviso;
}

int DVMaximoExpulsar(int acerto, int nivel)
{
    // Totals above 21 and below 1 are capped here, which also keeps the division below away from
    // negative numbers, where it would round toward zero. A check of 10 gives (10 - 1) / 3 = 3,
    // exactly the turning level.
    if (acerto >= 22)
        return nivel + 4;
    if (acerto <= 0)
        return nivel - 4;
    // 1-3 gives L - 3, each three points more one step up, 19-21 gives L + 3.
    return nivel - 3 + (acerto - 1) / 3;
}

int UsosDiaExpulsar(int carisma, int adicionais)
{
    // A modifier of +2 with Extra Turning twice gives 3 + 2 + 8 = 13. A modifier of -4 would give
    // -1 and is raised to 0.
    return std::max(0, 3 + Uteis::AbilityModifier(carisma) + 4 * std::max(0, adicionais));
}

int ExpulsoesAdicionais(const QVector<QStringList> &talentos)
{
    int n = 0;
    // Starts at 1 because row 0 holds no feat; an empty list skips the loop. Each matching row
    // counts, so duplicates are wanted here.
    for (int r = 1; r < talentos.size(); ++r)
        if (talentos[r].value(ColTalento::Id).trimmed() == QLatin1String("246"))
            ++n;
    return n;
}

bool DiarioTemExpulsar(const QVector<QStringList> &talentos)
{
    for (int r = 1; r < talentos.size(); ++r)
        if (talentos[r].value(ColTalento::Id).trimmed() == QLatin1String("19"))
            return true;
    return false;
}

TSaidaExpulsar RolaExpulsar(const TEntradaExpulsar &e)
{
    TSaidaExpulsar r;

    // The day's count first: a turning the player declines rolls no dice.
    if (e.contaLimite && e.temDiario) {
        // A count never written (a new day) is the full day's uses, read and written alike.
        const QString usos = temDigitoExpulsar(e.usosDia) ? e.usosDia.trimmed()
                                                          : QString::number(UsosDiaExpulsar(e.carisma, e.adicionais));
        // Text that holds a digit but is no whole number leaves this false. It then counts as 0
        // for the limit and as 1 for the subtraction, so what gets stored is 0.
        bool numero = false;
        const int restam = usos.toInt(&numero);
        // Returns before any die, count or message is set, so applying this result changes
        // nothing. With 1 use left no question comes up and 0 is stored.
        if (e.tagBotao < TagExpulsarAlemLimite && (numero ? restam : 0) < 1) {
            r.pergunta = true;
            r.textoPergunta = u8Expulsar("Seu limite diário de Expulsões acabou, Deseja prosseguir?");
            return r;
        }
        // Reached after the player's "Sim". The log line is kept in any case; the master is told
        // only when a player's character is rolling.
        if (e.tagBotao == TagExpulsarAlemLimite) {
            r.logPendente = u8Expulsar("#Atenção# ") + kAlemDoLimite + u8Expulsar(" além do limite diário");
            if (e.jogaPersonagem)
                r.envios << aoMestre(e.idCmp, u8Expulsar("#Atenção# ") + kAlemDoLimite + QStringLiteral(" por ") + e.perNome
                                                  + u8Expulsar(" além do limite diário"));
        }
        // Set only when the limit applies; otherwise the optional stays empty and AplicaExpulsar
        // leaves the sheet alone.
        r.usosDia = QString::number((numero ? restam : 1) - 1);
    }

    // The check and the damage dice are the free dice's; the check is read even with the
    // count box emptied, so the table always has a roll to read.
    TEntradaLivres l;
    l.qtdD20 = e.qtdD20;
    l.modD20 = e.modD20;
    l.acertoSempre = true;
    l.linhas = e.linhas;
    l.escolha = e.escolha;
    l.infAc = e.infAc;
    l.infDn = e.infDn;
    const TSaidaLivres dados = RolaDadosLivres(l);
    r.acerto = dados.acerto;
    r.total = dados.total;
    r.dados = dados.texto;

    // Stays 0 without a d6 row; with several, the last one counts.
    int modD6 = 0;
    for (const TLinhaExpulsar &linha : e.linhas)
        if (linha.faces == 6)
            modD6 = ValorCaixa(linha.mod);

    // A kind missing from the list gives level 0, and the value() calls turn a short row into
    // empty text instead of reading out of bounds.
    const int indice = IndiceEspecial(e.tipo);
    const int nivel = indice >= 0 ? ValorCaixa(e.especiais.value(indice).value(ColEspecial::Complemento)) : 0;
    r.dvMaximo = DVMaximoExpulsar(r.acerto, nivel);
    const QString dv = r.dvMaximo < 2 ? QStringLiteral(" DV") : QStringLiteral(" DVs");

    // A reference, so the lines added after the report is joined still land in the result box.
    QStringList &m = r.memo;
    m << QStringLiteral("Tentativa de Expulsar ou Fascinar");
    m << QStringLiteral("Jogada: 1D20 + Modificador de Carisma:  ") + QString::number(r.acerto);
    m << u8Expulsar("DV máximo afetado: ") + QString::number(r.dvMaximo) + dv;
    m << u8Expulsar("Mortos-Vivos com até ") + QString::number(static_cast<int>(Uteis::ArredondaPar(modD6 / 2.0)))
             + u8Expulsar("DV serão Destruídos ou Controlados (no limite do Dano)");
    m << u8Expulsar("* Caso use Expulsão Aprimorada do Domínio do Sol ou similar, Mortos-Vivos de até ")
             + QString::number(r.dvMaximo) + dv + u8Expulsar(" serão destruídos (no limite do Dano)");
    // Empowered turning drops the fraction, as every multiplied total of the rules does.
    const bool potencializado = naListaExpulsar("331", e.talentos) || naListaExpulsar("3030", e.itens)
                                || naListaExpulsar("331", e.talentosAliado) || naListaExpulsar("3030", e.talentosAliado);
    // Must come before the damage line, which prints the multiplied total beside the dice text as
    // rolled.
    if (potencializado)
        r.total = Potencializado(r.total);
    m << QStringLiteral("Dano em DVs: ") + r.dados + QStringLiteral(" = ") + QString::number(r.total);
    if (potencializado)
        m << QStringLiteral("* O dano foi Potencializado, Aumentado em 1.5x");

    // Every line ends in a break, as the result box's text does: the master's copy adds the
    // fixed lines after it.
    const QString relatorio = (m.join(QLatin1Char('\r')) + QLatin1Char('\r')).left(LimiteRelatorioExpulsar);
    // The name and the words before the report are added after the cut, so they do not count
    // against the limit.
    r.envios << aoMestre(e.idCmp, e.perNome + QStringLiteral(" executou uma ") + relatorio);

    // These three reminders come after the report was joined, so only the local result box shows
    // them.
    m << u8Expulsar("* Distribua o Dano aos Mortos-Vivos de menor DV mais próximos");
    m << u8Expulsar("* Fortalecer Mortos-Vivos e Resistência à Expulsão aumentam o DV efetivo do Mortos-Vivos");
    m << u8Expulsar("* Uma Contra Ação de Fascinar pode anular de forma resistida a Destruir e vice versa");
    return r;
}

TEfeitosExpulsar EfeitosExpulsarPadrao()
{
    TEfeitosExpulsar ef;
    // The value goes into the sheet store before GravaFicha runs, so that the save includes it.
    ef.gravaDia = [](const QString &valor) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Dia"), QStringLiteral("TAL_19"), valor);
        Uteis::GravaFicha(Sessao().vID_PER);
    };
    ef.envia = [](const TEnvioCanal &m) { Uteis::SendCallBack(m.tp, m.dest, m.idGrp, m.idDest, m.comando); };
    ef.logPendente = [](const QString &linha) {
        TSessao &s = Sessao();
        s.vLogTurno = AcrescentaPendente(s.vLogTurno, linha);
    };
    return ef;
}

void AplicaExpulsar(const TSaidaExpulsar &r, const TEfeitosExpulsar &ef)
{
    // An unset callback is skipped, since calling an empty std::function throws. A caller may
    // therefore fill in just the effects it wants.
    if (!r.logPendente.isEmpty() && ef.logPendente)
        ef.logPendente(r.logPendente);
    if (r.usosDia && ef.gravaDia)
        ef.gravaDia(*r.usosDia);
    if (ef.envia)
        for (const TEnvioCanal &m : r.envios)
            ef.envia(m);
}

}

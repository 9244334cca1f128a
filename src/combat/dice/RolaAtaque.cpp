/*
 * Resolves a weapon attack of the dice form, from entry checks to the values of the record that is
 * sent. RolaAtaque drives the sequence: modifier, ammunition, attack die, confirmation after a
 * threat, damage, then the damage reduction test; it collects memo lines, warband notes and alerts
 * in a TSaidaAtaque. Its registro is shared by all targets, and ParteDoAlvo later turns it into
 * one roll part per target. The remaining functions are small rules on text and numbers that
 * decide titles, prompts, targets and recipients. Nothing is remembered between calls; the last
 * roll's key comes in as a parameter.
 */
#include "RolaAtaque.h"

#include "Dice.h"
#include "Listas.h"
#include "Municao.h"
#include "Stores.h"
#include "Tags.h"

namespace Rolagem {

namespace {

QString u8Ataque(const char *t) { return QString::fromUtf8(t); }
QString nAtaque(int v) { return QString::number(v); }

bool temDigitoAtaque(const QString &t)
{
    for (const QChar c : t)
        if (c.isDigit())
            return true;
    return false;
}

// Joins all the digits of the text, so "d8" gives 8 but "1d8" gives 18. Nine digits at most are
// kept so that the number fits an int; no digits gives 0.
int digitosAtaque(const QString &t)
{
    QString d;
    for (const QChar c : t)
        if (c.isDigit())
            d += c;
    return d.left(9).toInt();
}

// A whole number with its sign; 0 when the text is not one.
int inteiroComSinal(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString semBrancos(QString t)
{
    t.remove(QLatin1Char(' '));
    return t;
}

// Produces the compact dice line for the record: "2d6 +3(4,2) Total: 9" becomes "2d6+3(4,2)".
QString descricao(const QString &texto)
{
    QString d = semBrancos(texto);
    const int i = d.indexOf(QLatin1String("Total"));
    return i >= 0 ? d.left(i) : d;
}

// With a typed damage (infDn of 1 or more) no die is thrown and each counts 0, so the total holds
// only modifiers until fechaManual adds the typed value.
int rola(int faces, int infDn) { return infDn >= 1 ? 0 : Uteis::RollDie(faces); }

// Appends n dice of a row: "(4)(2)" reads "(4,2)", then a blank.
void rolaLinhaAtaque(QString &texto, int &total, int qtd, int faces, int infDn)
{
    for (int i = 0; i < qtd; ++i) {
        const int d = rola(faces, infDn);
        texto += QLatin1Char('(') + nAtaque(d) + QLatin1Char(')');
        total += d;
    }
    // The replacement runs over the whole text, but earlier rows end in a blank after their
    // bracket, so dice of different rows are never joined.
    texto.replace(QLatin1String(")("), QLatin1String(","));
    texto += QLatin1Char(' ');
}

QString cabecalhoLinha(int qtd, int faces, int mod)
{
    QString t = nAtaque(qtd) + QLatin1Char('d') + nAtaque(faces);
    if (mod >= 1)
        t += QStringLiteral(" +") + nAtaque(mod);
    else if (mod < 0)
        t += QLatin1Char(' ') + nAtaque(mod);
    return t;
}

// The typed value replaces the dice text but is added to the total, which already holds the
// modifiers: 7 typed with a +3 row gives "7 Rolado Manualmente " and a total of 10.
void fechaManual(QString &texto, int &total, int infDn)
{
    if (infDn >= 1) {
        total += infDn;
        texto = nAtaque(infDn) + QStringLiteral(" Rolado Manualmente ");
    }
}

// The element named by the critical extra damage, old misspellings included.
QString elementoCritico(const QString &extra)
{
    const struct { const char *nome; const char *antigo; } elementos[] = {
        {"Ácido", "Ýcido"}, {"Eletricidade", "Elstricidade"}, {"Fogo", "Fogo"}, {"Frio", "Frio"}};
    // The first match in table order wins, and the current spelling is returned even when the old
    // one matched.
    for (const auto &e : elementos)
        if (extra.contains(u8Ataque(e.nome)) || extra.contains(u8Ataque(e.antigo)))
            return u8Ataque(e.nome);
    return QString();
}

} // namespace

// ---- Entry and preparation ----------------------------------------------------------

TAlertaEntrada ChecaEntrada(const TEntradaRolagem &e)
{
    // The checks run in the order type, base, targets, and only the first failure is reported. The
    // label loses its last character in the message; qMin keeps chopped() within range when the
    // label is empty.
    if (e.tipoVisivel && !e.temTipo)
        return {QStringLiteral("Selecione uma ") + e.rotuloTipo.chopped(qMin<qsizetype>(1, e.rotuloTipo.size()))
                    + QLatin1Char('!'),
                TAlertaEntrada::Tipo};
    if (e.baseVisivel && !e.temBase)
        return {QStringLiteral("Selecione uma Base!"), TAlertaEntrada::Base};
    if (e.alvosVisivel && !e.temAlvoMarcado)
        return {QStringLiteral("Defina o(s) alvo(s), clicando no Grid"), TAlertaEntrada::Nenhum};
    return {};
}

// Points are offered only for categories below Outras with the box marked and the panel visible.
// Faith points count only together with talento504, while a single action point is enough by
// itself.
bool OfertaPontos(int categoria, bool marcado, const QString &pdaPfe, bool painelVisivel, int pontosFe,
                  bool talento504, int pontosAcao)
{
    return categoria < Categoria::Outras && marcado && pdaPfe != u8Ataque("Não") && painelVisivel
        && ((pontosFe >= 1 && talento504) || pontosAcao >= 1);
}

// Packs the selection into one number: category 1, type 2, base 3, row 4 gives 1020304. Each index
// has to stay between 0 and 99, or it spills into its neighbour and PerguntaRepetir reads a wrong
// category.
int ChaveRolagem(int categoria, int indiceTipo, int indiceBase, int linhaAtuante)
{
    return categoria * 1000000 + indiceTipo * 10000 + indiceBase * 100 + linhaAtuante;
}

QString TituloRolagem(const QString &tipo, const QString &ataqueEspecial, const QString &descricao)
{
    // A type that starts with a number of 1 or more loses its first three characters, so
    // "001Espada" becomes "Espada"; an "AE_" type loses everything up to its first blank. Disarm
    // and sunder name the weapon too, while other special attacks show only their own name.
    QString t;
    bool ok = false;
    const int numero = tipo.left(3).toInt(&ok);
    if (ok && numero >= 1)
        t = tipo.mid(3);
    else if (tipo.startsWith(QLatin1String("AE_"))) {
        const int b = tipo.indexOf(QLatin1Char(' '));
        t = b >= 0 ? tipo.mid(b + 1) : tipo;
    } else if (ataqueEspecial == QLatin1String("Desarme") || ataqueEspecial == QLatin1String("Separar"))
        t = QStringLiteral("Ataque de ") + ataqueEspecial + QStringLiteral(" com ") + tipo;
    else if (!ataqueEspecial.isEmpty())
        t = QStringLiteral("Ataque de ") + ataqueEspecial;
    else
        t = tipo;
    // The generic entry has no useful title of its own, so the typed description takes its place.
    return t == QLatin1String("Outras Rolagens") ? descricao : t;
}

// True when the title names a "broquel", or for a player also an "escudo", unless AÇA_208 is
// already among the active entries or talent 150 or 156 is listed. The title is lowered first, so
// its capitals do not matter.
bool LigaEscudo(const QString &titulo, bool jogador, const QString &ativos, const QString &talentos)
{
    const QString t = titulo.toLower();
    if (!(t.contains(QLatin1String("broquel")) || (jogador && t.contains(QLatin1String("escudo")))))
        return false;
    if (ativos.contains(u8Ataque("AÇA_208")))
        return false;
    return !Uteis::ListContains(QStringLiteral("150"), talentos, true, false, true)
        && !Uteis::ListContains(QStringLiteral("156"), talentos, true, false, true);
}

bool PerguntaRepetir(bool bandoRepetindo, int tagBotao, int chave, int uRola, int ataquesRestantes)
{
    // Only an attack is "the same attack": initiative, tests and the other rolls of
    // categories 2 and up are simply rolled again.
    const bool ataque = chave / 1000000 <= 1;
    // The question comes up only when the key equals that of the last roll and no attacks remain
    // from it; a warband repeating its attacks is never asked.
    return ataque && !bandoRepetindo && tagBotao == 0 && chave == uRola && ataquesRestantes < 1;
}

// Weapon types are recognised by a digit in their first three characters, the prefix that
// TituloRolagem and RolaAtaque cut off; touch attacks have no such prefix and are matched by name.
bool RamoAtaque(const QString &tipo)
{
    return temDigitoAtaque(tipo.left(3)) || tipo.contains(QLatin1String("Ataque de Toque"));
}

TAlvosMarcados AlvosMarcados(const QList<TLinhaAlvo> &linhas)
{
    // Names and tendencies are appended together, so the same index in both lists is the same
    // target. The joined tendencias has no separators and only serves to search across all marked
    // targets.
    TAlvosMarcados a;
    for (const TLinhaAlvo &l : linhas) {
        if (!l.marcada())
            continue;
        a.nomes << l.nome;
        a.tendenciasPorAlvo << l.tend;
        a.tendencias += l.tend;
    }
    a.lista = a.nomes.join(QLatin1Char(','));
    return a;
}

// ---- The attack roll ----------------------------------------------------------------

std::optional<int> Modificador(const QString &texto)
{
    // Text without a digit means no modifier was given, which stops the attack. Text with digits
    // that is not a whole number, such as "5a", passes this test and reads as 0.
    if (!temDigitoAtaque(texto))
        return std::nullopt;
    return inteiroComSinal(texto);
}

int CADoAlvo(const QString &ca, int tipoAtaque)
{
    // For "18 T:12 S:15", type 0 takes the text between "T:" and "S" (12), type 1 up to four
    // characters after "S:" (15), and other types what stands before "T" (18). A missing marker or
    // unreadable number gives 0.
    QString v;
    if (tipoAtaque == 0) {
        const int i = ca.indexOf(QLatin1String("T:"));
        if (i < 0)
            return 0;
        v = ca.mid(i + 2);
        const int s = v.indexOf(QLatin1Char('S'));
        if (s >= 0)
            v = v.left(s);
    } else if (tipoAtaque == 1) {
        const int i = ca.indexOf(QLatin1String("S:"));
        if (i < 0)
            return 0;
        v = ca.mid(i + 2, 4);
    } else {
        const int t = ca.indexOf(QLatin1Char('T'));
        v = t >= 0 ? ca.left(t) : ca;
    }
    return inteiroComSinal(semBrancos(v));
}

bool RDBarra(const QString &rd, int dano)
{
    // Only the number before the slash counts, and equality also stops the damage: "10/magia" bars
    // 10 points but lets 11 through. An empty text bars nothing, and a non-numeric first part
    // reads as 0.
    if (rd.trimmed().isEmpty())
        return false;
    return inteiroComSinal(rd.section(QLatin1Char('/'), 0, 0)) >= dano;
}

QList<TLinhaDano> LinhasDanoVazias()
{
    // One empty row per die size, largest first; this order is also the order in which the dice
    // appear in the damage text.
    QList<TLinhaDano> l;
    for (int f : {12, 10, 8, 6, 4, 3, 2})
        l << TLinhaDano{f, QString(), QString()};
    return l;
}

TDano DanoNormal(const QList<TLinhaDano> &linhas, int infDn)
{
    TDano d;
    for (const TLinhaDano &l : linhas) {
        // Rows without a quantity are skipped whole, so their modifier does not count either.
        if (!temDigitoAtaque(l.qtd))
            continue;
        const int qtd = digitosAtaque(l.qtd);
        const int mod = inteiroComSinal(l.mod);
        d.texto += cabecalhoLinha(qtd, l.faces, mod);
        d.total += mod;
        rolaLinhaAtaque(d.texto, d.total, qtd, l.faces, infDn);
    }
    fechaManual(d.texto, d.total, infDn);
    // An attack deals at least 1 point: 1d4 -5 with a 2 rolled would be -3 and becomes 1.
    if (d.total < 1)
        d.total = 1;
    d.texto += QStringLiteral("Total: ") + nAtaque(d.total);
    d.descricao = descricao(d.texto);
    return d;
}

// Multipliers stack by adding their excess over one instead of multiplying: multiDn 2 with
// decisivo 3 gives 2 + 3 - 1 = 4.
int MultiplicadorArma(int decisivo, int multiDn) { return multiDn < 2 ? decisivo : multiDn + decisivo - 1; }

int DadosTalento635(int multiDn) { return multiDn >= 4 ? 3 : multiDn == 3 ? 2 : 1; }

TDano DanoCritico(const QList<TLinhaDano> &linhas, const TArmaCritico &arma, int infDn)
{
    TDano d;
    // The weapon's die must come without a quantity ("d8" or "8"), since all digits are joined. A
    // result of 0 matches no row, and then nothing is multiplied.
    const int facesArma = digitosAtaque(arma.dado);
    for (const TLinhaDano &l : linhas) {
        // This stands before the empty-row test, so the weapon's extra d10 is rolled even when the
        // d10 row has no quantity. It is one die and is not multiplied.
        if (l.faces == 10 && arma.extraCritico.contains(QLatin1String("d10"))) {
            const int dado = rola(10, infDn);
            d.total += dado;
            const QString elemento = elementoCritico(arma.extraCritico);
            d.texto += QStringLiteral("1d10 ") + (elemento.isEmpty() ? QString() : elemento + QLatin1Char(' '))
                + QLatin1Char('(') + nAtaque(dado) + QStringLiteral(") ");
        }
        if (!temDigitoAtaque(l.qtd))
            continue;
        const int c = digitosAtaque(l.qtd);
        const int p = inteiroComSinal(l.mod);
        int qtd = c;
        if (facesArma > 0 && l.faces == facesArma) {
            const int k = MultiplicadorArma(arma.decisivo, arma.multiDn);
            // The row already holds the weapon's dice times multiDn, so that share is taken out
            // and put back times k; dice from other sources stay single. For 2d8 +5 with a weapon
            // of 1d8 +4, decisivo 3 and multiDn 1, k is 3: dice 2 - 1 + 3 = 4 and modifier 5 - 4 +
            // 12 = 13. A zero or negative modifier is left as it is.
            qtd = c - arma.qtdd * arma.multiDn + arma.qtdd * k;
            int mod = p;
            if (p >= 1)
                mod = p - arma.dano * arma.multiDn + arma.dano * k;
            d.total += mod;
            // A negative modifier keeps its own sign ("2d8 -2").
            d.texto += cabecalhoLinha(qtd, l.faces, mod);
        } else {
            // Rows of another die size are not weapon dice and go in unmultiplied.
            d.total += p;
            d.texto += cabecalhoLinha(qtd, l.faces, p);
        }
        // These dice come on top of the count worked out above, so the multiplier does not touch
        // them even when the weapon itself uses a d6.
        if (l.faces == 6)
            qtd += arma.dados635;
        rolaLinhaAtaque(d.texto, d.total, qtd, l.faces, infDn);
    }
    fechaManual(d.texto, d.total, infDn);
    d.texto += QStringLiteral("Total: ") + nAtaque(d.total);
    d.descricao = descricao(d.texto);
    return d;
}

// ---- The record ---------------------------------------------------------------------

int ConfirmacaoDoAlvo(const TRegistroAtaque &r, const QString &tendenciaAlvo)
{
    // The 200 makes the confirmation practically certain, but only against a target whose tendency
    // contains "M": a cr of 18 goes out as 218 to that one and as 18 to the others.
    return r.cr + (r.mag12 && tendenciaAlvo.contains(QLatin1Char('M')) ? 200 : 0);
}

Registro::TParte ParteDoAlvo(const TRegistroAtaque &r, const QString &tendenciaAlvo)
{
    // Only the confirmation differs between targets; everything else is copied from the shared
    // roll. Without a threat the critical fields stay unset, which makes ParteArma leave their
    // tags out.
    Registro::TAtaqueArma a;
    a.ataque = r.ac;
    if (r.critico) {
        a.confirmacao = ConfirmacaoDoAlvo(r, tendenciaAlvo);
        a.danoCritico = r.dc;
        a.dadosCritico = r.ddc;
    }
    a.dano = r.dn;
    a.nome = r.nome;
    a.tipoDano = r.tipoDano;
    // The set-up writes the breakage as "<QB>..</QB>"; the record keeps its inside.
    a.quebra = r.quebra.contains(QLatin1String("<QB>")) ? Uteis::GetTag(r.quebra, QStringLiteral("QB")) : r.quebra;
    if (r.ataqueEspecial == QLatin1String("Desarme"))
        a.especial = Registro::TEspecialArma::Desarme;
    else if (r.ataqueEspecial == QLatin1String("Separar"))
        a.especial = Registro::TEspecialArma::Separar;
    // The units are set only for a warband, since the presence of the value is what writes the
    // tag.
    if (r.bando)
        a.bando = r.unidades;
    a.dadosNormal = r.ddn;
    a.imunesCritico = r.nid;
    a.elementais = r.dele;
    return Registro::ParteArma(a);
}

QString Destinatarios(bool multiplos, const QString &lista, const QString &ultimoAlvo)
{
    // With multiple targets the list is returned even if empty; the last target is not used as a
    // substitute. An empty result means there is no one to send to.
    if (multiplos)
        return lista;
    if (!ultimoAlvo.trimmed().isEmpty())
        return ultimoAlvo;
    return QString();
}

// ---- The whole attack ---------------------------------------------------------------

TSaidaAtaque RolaAtaque(const TEntradaAtaque &e, IMunicao *municao)
{
    // The early exits before the attack die set terminou, and enviar is set only at the very end.
    // The stop by damage reduction sets neither, so the caller can tell the three outcomes apart.
    TSaidaAtaque s;
    s.titulo = e.titulo;
    if (e.callingFormName.contains(QLatin1String("FrmFichas")))
        s.ultimos << qMakePair(QStringLiteral("Ataques"), QStringLiteral("Ultimo"));
    if (e.orgPDJ == QLatin1String("Forma"))
        s.ultimos << qMakePair(QStringLiteral("Ataques"), QStringLiteral("Forma"));
    else if (e.orgPDJ == QLatin1String("Aliados"))
        s.ultimos << qMakePair(QStringLiteral("PetFavorito"), QStringLiteral("Ataque"));

    // Tested before the ammunition, so a missing modifier does not cost a shot.
    const std::optional<int> mod = Modificador(e.modificador);
    if (!mod) {
        s.alertas << QStringLiteral("Defina um Modificador para a rolagem");
        s.focoModificador = true;
        s.terminou = true;
        return s;
    }
    const int m = *mod;
    // Cuts the three-character prefix of a weapon type; a touch attack has none and keeps the
    // title it was given.
    if (!e.tipo.contains(QLatin1String("Ataque de Toque")))
        s.titulo = e.tipo.mid(3);
    if (!e.base.isEmpty())
        s.memo << (e.categoria == Categoria::Ataques
                       ? QStringLiteral("Ataque ") + e.base + QStringLiteral(" em ") + e.alvos.lista
                       : e.base);

    const QString idMun = Uteis::GetTag(e.qrArma, QStringLiteral("ID_MUN")).trimmed();
    // Ammunition is tracked only for a weapon from the character sheet whose data names an
    // ammunition item.
    if (e.orgPDJ == QLatin1String("Ficha") && temDigitoAtaque(idMun)) {
        const std::optional<qint64> per = Uteis::IdValido(e.idPer);
        const std::optional<qint64> item = Uteis::IdValido(idMun);
        // Without two valid ids and a store the attack stops here, before anything is consumed or
        // rolled.
        if (!per || !item || !municao) {
            s.alertas << u8Ataque("Munição da arma sem um registro válido; confira o inventário de itens!");
            s.terminou = true;
            return s;
        }
        const QString nome = municao->NomeMunicao(*item);
        // Consumption comes before the attack die, so the shot is spent whatever is rolled later.
        // The alert and the permission to shoot are tested apart, because a shot may go ahead and
        // still bring a warning.
        const TDisparo disparo = DecideMunicao(municao->Consumir(*per, *item), nome);
        if (!disparo.alerta.isEmpty())
            s.alertas << disparo.alerta;
        if (!disparo.dispara) {
            s.terminou = true;
            return s;
        }
    }

    // The attack die.
    const TD20 ataque = RolaD20(e.escolha, e.infAc, e.modo);
    const int total = TotalD20(e.modo, m, ataque.natural);
    const QString linha = LinhaAtaque(ataque, e.escolha, e.modo, m, total);
    // For warbands a miss is only noted: damage is still rolled and the record can still go out. A
    // total equal to the armour class hits.
    if (e.bandoAtuante || e.bandoAlvo) {
        const int ca = CADoAlvo(e.caAlvo, e.tipoAtaque);
        if (total < ca) {
            s.memo << QStringLiteral(" O Ataque não superou a CA do Alvo.");
            s.notasBando += QLatin1Char('\r') + QStringLiteral("Ataque ") + nAtaque(e.unidades) + QStringLiteral(": O Acerto (")
                + nAtaque(total) + QStringLiteral(") não superou a CA do Alvo (") + e.caAlvo + QLatin1Char(')');
        }
    }
    s.memo << linha;

    TRegistroAtaque &r = s.registro;
    r.ac = total;
    // The threat looks at the die as thrown, without modifiers: a margem of 19 takes a 19 or a 20.
    const bool ameaca = ataque.natural >= e.arma.margem;
    if (ameaca) {
        const int b = e.bonusConfirmacao;
        const TD20 conf = RolaD20(e.escolha, e.infCri, e.modo);
        const int v = conf.natural;
        r.critico = true;
        r.cr = TotalD20(e.modo, m, v, b);
        // MAG_12 counts per target, where the bonus b would count.
        r.mag12 = e.mag12 && !(e.modo == ModoNatural::Automatico && (v == 20 || v == 1));
        QString lc;
        if (e.escolha == Escolha::Vantagem)
            lc = linha + QLatin1Char(' ');
        lc += QStringLiteral("Confirmação do Crítico: ") + AberturaD20(conf, e.escolha) + FechoAtaque(e.modo, m, v, r.cr);
        if (b >= 1)
            lc = QStringLiteral("Bônus para confirmar Acertos Críticos (") + nAtaque(b) + QLatin1Char(')');
        s.memo << lc;

        // A third d20 follows only when attack and confirmation are both natural 20s. It gets 0 as
        // typed value, so it is really thrown even if the other dice were typed.
        if (e.morteAutomatica && ataque.natural == 20 && v == 20) {
            const TD20 morte = RolaD20(e.escolha, 0);
            const int dado = morte.natural;
            // The die decides 20 or 1 before the bonus is added.
            const int w = e.escolha == Escolha::Normal ? dado : dado + b;
            QString lm = QStringLiteral("Confirmação de Acerto para Morte Automática: 1d20 (") + nAtaque(morte.d1);
            if (e.escolha != Escolha::Normal)
                lm += QStringLiteral(" e ") + nAtaque(morte.d2) + QStringLiteral(" = ") + nAtaque(w);
            // This roll exists only as a memo line; nothing of it enters the record. No 200 is
            // added in the automatic mode, so none has to be removed for display as FechoAtaque
            // does.
            const QString sm = nAtaque(m);
            if (e.modo == ModoNatural::Soma && dado == 20)
                lm += QStringLiteral("+ 10 +") + sm + QStringLiteral(") = ") + nAtaque(m + w + 10);
            else if (e.modo == ModoNatural::Soma && dado == 1)
                lm += QStringLiteral("- 10 +") + sm + QStringLiteral(") = ") + nAtaque(m + w - 10);
            else if (e.modo == ModoNatural::Automatico && dado == 20)
                lm += QStringLiteral("+") + sm + QStringLiteral(") = ") + nAtaque(m + w) + QStringLiteral(" #S");
            else if (e.modo == ModoNatural::Automatico && dado == 1)
                lm += QStringLiteral("+") + sm + QStringLiteral(") = ") + nAtaque(m + w) + QStringLiteral(" #F");
            else
                lm += QStringLiteral("+") + sm + QStringLiteral(") = ") + nAtaque(m + w);
            s.memo << lm;
        }
    }

    // Normal damage is rolled after a threat as well, because the record carries both amounts.
    const TDano normal = DanoNormal(e.linhas, e.infDn);
    r.dn = normal.total;
    r.ddn = normal.descricao;
    s.memo << (ameaca ? QStringLiteral("Dano Normal: ") : QStringLiteral("Dano: ")) + normal.texto;
    // Damage reduction is compared with the last damage rolled, which after a threat is the
    // critical one.
    int ultimoDano = normal.total;
    if (ameaca) {
        const TDano critico = DanoCritico(e.linhas, e.arma, e.infDn);
        r.dc = critico.total;
        r.ddc = critico.descricao;
        s.memo << QStringLiteral("Dano Crítico: ") + critico.texto;
        ultimoDano = critico.total;
    }

    // An attacking warband skips the test when its coluna38 contains "RD"; a warband as target is
    // tested in every case.
    const bool checaRD = (e.bandoAtuante && !e.coluna38.contains(QLatin1String("RD"))) || e.bandoAlvo;
    if (checaRD && RDBarra(e.rdAlvo, ultimoDano)) {
        s.memo << QStringLiteral("O Dano não supera a RD do Alvo");
        s.notasBando += QLatin1Char('\r') + QStringLiteral("Ataque ") + nAtaque(e.ataquesRestantes - e.unidades + 1)
            + QStringLiteral(" O Dano não supera a RD do Alvo.");
        // Leaves before enviar is set, so damage that was stopped is not sent; the memo and the
        // notes still tell what happened.
        return s;
    }

    // The remaining fields are filled only now that the attack goes out. The targets' tendencies
    // are left out on purpose of the shared record, since ParteDoAlvo receives them one by one.
    r.nome = s.titulo;
    r.tipoDano = e.tipoDano;
    r.quebra = e.quebra;
    r.ataqueEspecial = e.ataqueEspecial;
    r.bando = e.bandoAlvo;
    r.unidades = e.unidades;
    r.nid = e.nid;
    r.dele = e.dele;
    s.enviar = true;
    s.destinatarios = Destinatarios(e.multiplos, e.alvos.lista, e.ultimoAlvo);
    return s;
}

}

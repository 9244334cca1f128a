/*
 * Holds the rules for buying skill ranks level by level: which skills are class skills, what a
 * view lists, what an edit may store, and how points spent compare with points available. Adiciona
 * and Altera fill in a separate row, refigure its total and pass it through AvisoLimite before the
 * table changes. Pontos walks the level table, turns the Intelligence of each level into points
 * and sets their sum beside what Gastos counts. Row 0 of both tables is a heading, so the loops
 * start at 1.
 */
#include "PericiasNivel.h"

#include "EstadoPersonagem.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "Tags.h"
#include "Texto.h"

#include <algorithm>
#include <optional>

namespace PericiasNivel {

namespace {

QString Cel(const QStringList &l, int i)
{
    return i >= 0 && i < l.size() ? l[i] : QString();
}

// Keeps a blank or unreadable cell apart from a real 0, so each caller can choose its own default.
std::optional<int> Numero(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

bool TemDigito(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

void Garante(QStringList &linha, int celulas)
{
    while (linha.size() < celulas)
        linha.append(QString());
}

// The level number of a level-table row: its column 1, else its row.
int NivelDaLinha(const QStringList &l, int r)
{
    const std::optional<int> n = Numero(Cel(l, ColNivel::Nivel));
    return n && *n > 0 ? *n : r;
}

}

bool Tipada(const QString &id)
{
    return !id.trimmed().isEmpty() &&
           Uteis::ListContains(id.trimmed(), QString::fromLatin1(Tipadas), true, false, true);
}

QStringList DaClasse(qint64 idClasse)
{
    QStringList r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT ID_PRC FROM classe_prc WHERE DE_CLASSE = 1 AND ID_CLA = ? ORDER BY ID"));
        q.bind(1, idClasse);
        while (q.step())
            r << q.texto(0).trimmed();
    } catch (const Sql::Erro &e) {
        // A failed read is recorded and the ids gathered so far are returned.
        Regras::RegistraFalha(QStringLiteral("Perícias de classe: "), e);
    }
    return r;
}

QString PrcCla(const QString &idClasse)
{
    const QString d = Uteis::DigitsOnly(idClasse);
    if (d.isEmpty())
        return QString();
    QString r;
    for (const QString &id : DaClasse(d.toLongLong()))
        r += QLatin1Char(',') + id;
    // With commas at both ends, a search for ",3," does not stop at 13 or 30.
    return r + QLatin1Char(',');
}

QStringList NomesPericias(const QString &fontes)
{
    QStringList r;
    QString sql = QStringLiteral("SELECT PERICIA FROM pericias WHERE ");
    if (fontes.trimmed().isEmpty()) {
        sql += QStringLiteral("ID_FON = 1");
    } else {
        // Only whole numbers are spliced in.
        const QString f = Uteis::ListaInteiros(fontes);
        // When no number is left of a non-blank text, the result is an empty list, not the skills
        // of book 1.
        if (f.isEmpty())
            return r;
        sql += QStringLiteral("ID_FON IN (") + f + QLatin1Char(')');
    }
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql + QStringLiteral(" ORDER BY PERICIA"));
        while (q.step())
            r << q.texto(0);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Nomes de perícia: "), e);
    }
    return r;
}

qint64 IdDoNome(const QString &nome)
{
    try {
        // If a name is repeated, the lowest id wins.
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM pericias WHERE PERICIA = ? ORDER BY ID"));
        q.bind(1, nome.trimmed());
        if (q.step())
            return q.inteiro(0);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Perícia: "), e);
    }
    return 0;
}

QList<qint64> ClassesAte(const Tabela &niveis, int nv)
{
    QList<qint64> r;
    // nv may pass the end of the table. Rows without a class are skipped, and the ids keep the
    // order in which the classes were first taken.
    for (int k = 1; k <= nv && k < niveis.size(); ++k) {
        const QString d = Uteis::DigitsOnly(Cel(niveis[k], ColNivel::IdClasse));
        if (d.isEmpty())
            continue;
        const qint64 id = d.toLongLong();
        if (!r.contains(id))
            r << id;
    }
    return r;
}

QString PrcDC(const Tabela &niveis, int nv, const QString &idPericia, const QString &extras,
              const TLeitorClasse &leitor)
{
    const QString id = idPericia.trimmed();
    if (niveis.size() < 2)
        return id.isEmpty() ? QStringLiteral(",") : QStringLiteral("N");
    QStringList lidas;
    // Each distinct class is read once, however many levels it has. Two classes may share a skill,
    // so lidas can hold repeats.
    for (qint64 c : ClassesAte(niveis, nv))
        lidas += leitor(c);
    if (!id.isEmpty())
        return Uteis::ListContains(id, extras, true, false, true) || lidas.contains(id) ? QStringLiteral("S")
                                                                                         : QStringLiteral("N");
    QString lista;
    for (const QString &p : lidas)
        lista = Uteis::ListInsertSorted(p, lista);
    QString r = QLatin1Char(',') + lista + (lista.isEmpty() ? QString() : QStringLiteral(","));
    // r already ends in a comma, so extras "7" turns ",3,12," into ",3,12,7,", and a lone "," into
    // ",7,". The extras are appended unsorted, and an id found in both lists appears twice.
    if (TemDigito(extras))
        r += extras + QLatin1Char(',');
    return r;
}

double Total(const QStringList &linha, int linhasNivel, bool metades)
{
    double t = 0;
    for (int k = 1; k <= linhasNivel; ++k) {
        const int v = Numero(Cel(linha, ColunaGraduacao(k))).value_or(0);
        if (v <= 0)
            continue;
        // With metades, 2 ranks marked "S" and 1 rank marked "N" give 2 + 0.5 = 2.5; without it
        // they give 3. A blank marker counts as half too.
        t += !metades || Cel(linha, ColunaMarcador(k)) == QLatin1String("S") ? v : v / 2.0;
    }
    return t;
}

QString TextoTotal(double v)
{
    // QString::number writes a decimal point in any locale, so replacing it is enough; the 'g'
    // format leaves no trailing zeros.
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QList<TLinhaVisao> Linhas(const Tabela &pericias, int linhasNivel, int nivel, Visao v, const QString &listaClasse)
{
    QList<TLinhaVisao> r;
    const int g = ColunaGraduacao(nivel);
    for (int n = 1; n < pericias.size(); ++n) {
        const QStringList &l = pericias[n];
        const QString id = Cel(l, ColPericia::Id).trimmed();
        // The commas around the id make it match as a whole. A row without an id shows up in the
        // full view alone.
        if (v != Visao::Todas && (id.isEmpty() || !listaClasse.contains(QLatin1Char(',') + id + QLatin1Char(','))))
            continue;
        // The full view totals plain ranks, while the class views count cross-class ranks by half.
        // n is kept as the row's address because skipped rows make list and table positions
        // differ.
        r << TLinhaVisao{n, id, Cel(l, ColPericia::Nome), Cel(l, 2), Cel(l, g),
                         TextoTotal(Total(l, linhasNivel, v != Visao::Todas))};
    }
    if (v == Visao::Todas)
        r << TLinhaVisao{-1, QString(), QString::fromUtf8(LinhaAdicionar), QString(), QString(), QString()};
    return r;
}

QString AvisoLimite(const QStringList &linha, int linhasNivel)
{
    // Each level has its own maximum: the ranks taken up to level k are at most k + 3.
    // Checking only the last level let an early level hold the ranks of levels the
    // experience had not reached yet.
    // A level that bought the skill cross-class allows half that, trunc((k + 3) / 2).
    int soma = 0;
    // Class ranks of 4 at level 1 and 2 at level 2 add up to 6, above the 5 allowed at level 2,
    // and are refused there even if later levels would have room.
    for (int k = 1; k <= linhasNivel; ++k) {
        const int v = Numero(Cel(linha, ColunaGraduacao(k))).value_or(0);
        soma += v;
        // A level without ranks is held to the full k + 3, whatever its marker. With 2 ranks from
        // level 1, buying 1 cross-class at level 2 makes 3, above (2 + 3) / 2 = 2.
        const bool cruzada = v > 0 && Cel(linha, ColunaMarcador(k)) != QLatin1String("S");
        const int maximo = cruzada ? (k + 3) / 2 : k + 3;
        if (soma > maximo)
            return Cel(linha, ColPericia::Nome) + QString::fromUtf8(AcimaDoPermitido) + QStringLiteral(" Máximo: ") +
                   QString::number(maximo) + QLatin1Char('.');
    }
    return QString();
}

TEdicao Adiciona(Tabela &pericias, const QString &id, const QString &nome, const QString &tipo, const QString &grd,
                 int nivel, const QString &marcador, int linhasNivel)
{
    TEdicao r;
    const QString i = id.trimmed(), t = tipo.trimmed();
    if (i.isEmpty() || nome.trimmed().isEmpty()) {
        r.alerta = QString::fromUtf8(DefinaPericia);
        return r;
    }
    if (Tipada(i) && t.isEmpty()) {
        r.alerta = QString::fromUtf8(DefinaTipo);
        return r;
    }
    // Both id and type must match, so one skill may have several rows with different types.
    for (int n = 1; n < pericias.size(); ++n)
        if (Cel(pericias[n], ColPericia::Id).trimmed() == i &&
            Cel(pericias[n], 2).trimmed().compare(t, Qt::CaseInsensitive) == 0) {
            r.alerta = QString::fromUtf8(JaExiste);
            return r;
        }
    // An empty table first gets a blank heading, so that the new skill lands in row 1, where the
    // loops look.
    if (pericias.isEmpty())
        pericias << QStringList();
    QStringList l;
    // With 4 levels the last rank column is 11, hence 12 cells. The second term makes room for a
    // chosen level beyond linhasNivel, whose cells are written below.
    Garante(l, std::max(2 * linhasNivel + 4, ColunaGraduacao(nivel) + 1));
    l[ColPericia::Id] = i;
    l[ColPericia::Nome] = nome.trimmed();
    l[2] = t;
    l[ColunaMarcador(nivel)] = marcador;
    l[ColunaGraduacao(nivel)] = grd;
    // Graduacoes holds the plain sum of ranks, without halving, and has to be refigured after the
    // level's cell is set.
    l[ColPericia::Graduacoes] = TextoTotal(Total(l, linhasNivel, false));
    r.alerta = AvisoLimite(l, linhasNivel);
    if (!r.alerta.isEmpty())
        return r;
    pericias << l;
    r.linha = int(pericias.size()) - 1;
    return r;
}

TEdicao Altera(Tabela &pericias, int linha, const QString &tipo, const QString &grd, int nivel,
               const QString &marcador, int linhasNivel)
{
    TEdicao r;
    if (linha < 1 || linha >= pericias.size()) {
        r.alerta = QString::fromUtf8(Redefina);
        return r;
    }
    // l refers into the table itself, so the edits go to the copy n and reach the table through
    // the assignment at the end.
    QStringList &l = pericias[linha];
    const QString t = tipo.trimmed();
    if (Tipada(Cel(l, ColPericia::Id)) && t.isEmpty()) {
        r.alerta = QString::fromUtf8(DefinaTipo);
        return r;
    }
    // Ranks above what the levels allow are refused, not stored with a warning.
    QStringList n = l;
    Garante(n, std::max(2 * linhasNivel + 4, ColunaGraduacao(nivel) + 1));
    n[2] = t;
    n[ColunaMarcador(nivel)] = marcador;
    n[ColunaGraduacao(nivel)] = grd;
    n[ColPericia::Graduacoes] = TextoTotal(Total(n, linhasNivel, false));
    r.alerta = AvisoLimite(n, linhasNivel);
    if (!r.alerta.isEmpty())
        return r;
    l = n;
    r.linha = linha;
    return r;
}

QString Maxima(int nivel, bool deClasse)
{
    if (nivel <= 1)
        return deClasse ? QStringLiteral("4") : QStringLiteral("2");
    // The cross-class limit trunc((k + 3) / 2) runs 2, 2, 3, 3, 4 for levels 1 to 5, so after
    // level 1 it grows at odd levels only.
    return deClasse || nivel % 2 == 1 ? QStringLiteral("1") : QString();
}

void GraduacaoMaxima(Tabela &pericias, int linha, const QString &tipo, int nivelPersonagem,
                     const std::function<bool(int nivel)> &deClasse)
{
    if (linha < 1 || linha >= pericias.size())
        return;
    QStringList &l = pericias[linha];
    // Lengthens a short row so the writes below stay in range; cells of levels past
    // nivelPersonagem keep their contents.
    Garante(l, 2 * nivelPersonagem + 4);
    l[2] = tipo.trimmed();
    for (int k = 1; k <= nivelPersonagem; ++k) {
        const bool c = deClasse(k);
        l[ColunaMarcador(k)] = c ? QStringLiteral("S") : QStringLiteral("N");
        l[ColunaGraduacao(k)] = Maxima(k, c);
    }
}

// Builds the score in a fixed order: the base from the character or the form, then feats, the
// inherent bonus and the template. The template comes last because some of its modes replace
// everything gathered before it.
int Inteligencia(const TInteligencia &i, int nivel)
{
    const auto tag = [](const QString &registro, const char *nome) {
        return Uteis::GetTag(registro, QLatin1String(nome)).trimmed();
    };
    // The comparison is strict: a form with nivelForma 5 first counts at level 6, and level 5
    // still uses the character's own score.
    const bool forma = i.idForma > 0 && nivel > i.nivelForma;
    int v = 0;
    if (forma) {
        const QString modo = tag(i.registroForma, "INT_MOD").toUpper();
        const int criatura = Numero(tag(i.registroForma, "INTELIGENCIA")).value_or(0);
        const int permanente = Numero(i.permanente).value_or(0);
        // Under a form the racial and age adjustments are left out. "N" fixes the base at 10, "S"
        // adds the creature's value to the typed one, and other modes use the creature's value
        // without the typed one.
        if (modo == QLatin1String("N"))
            v = 10;
        else if (modo == QLatin1String("S"))
            v = Numero(i.inicial).value_or(0) + criatura + permanente;
        else
            v = criatura + permanente;
    } else {
        // A blank starting score counts as 10 here, but as 0 when a form in mode "S" adds to it.
        v = Numero(i.inicial).value_or(10) + i.racial + i.idade;
    }
    // Each Intelligence choice made at or below this level adds one point. Accents are stripped so
    // that "Inteligência" matches as well.
    for (const QStringList &t : i.talentos) {
        const std::optional<int> nv = Numero(Cel(t, ColTalento::DV));
        if (nv && *nv <= nivel &&
            Uteis::StripAccents(Cel(t, ColTalento::Tipo)).trimmed().toUpper() == QLatin1String("INTELIGENCIA"))
            ++v;
    }
    // Strict as well: a bonus with nivelInerente 4 counts from level 5 on. The default of 99 keeps
    // it out of ordinary levels.
    if (i.nivelInerente < nivel)
        v += i.inerente;
    const bool modelo = Numero(i.idModelo).value_or(0) > 0 && i.nivelModelo > 0 && i.nivelModelo < nivel;
    // A form taken after the template hides it from the form's levels on.
    const bool formaEncobre = forma && i.nivelForma > i.nivelModelo;
    // With 14 so far and a template value of 6, "N" gives 10, "S" 20, "A" 6 and "M" 14; another
    // mode leaves 14. "N" and "A" thus discard the feats and the inherent bonus.
    if (modelo && !formaEncobre) {
        const QString modo = tag(i.registroModelo, "INT_MOD").toUpper();
        const std::optional<int> valor = Numero(tag(i.registroModelo, "INTELIGENCIA"));
        if (modo == QLatin1String("N"))
            v = 10;
        else if (modo == QLatin1String("S"))
            v += valor.value_or(0);
        else if (modo == QLatin1String("A"))
            v = valor.value_or(10);
        else if (modo == QLatin1String("M"))
            v = std::max(v, valor.value_or(0));
    }
    return v;
}

int Gastos(const Tabela &pericias, int linhasNivel, int nivel)
{
    int t = 0;
    for (int n = 1; n < pericias.size(); ++n)
        for (int k = 1; k <= linhasNivel; ++k) {
            if (nivel > 0 && k != nivel)
                continue;
            const int v = Numero(Cel(pericias[n], ColunaGraduacao(k))).value_or(0);
            // Any marker other than "S", a blank one included, costs double: 2 ranks marked "S"
            // and 1 marked "N" cost 4 points.
            t += Cel(pericias[n], ColunaMarcador(k)) == QLatin1String("S") ? v : 2 * v;
        }
    return t;
}

int Disponiveis(int pontosClasse, int modificador, bool primeiro, bool racaUm)
{
    // 8 class points and a modifier of 2 give 40 on the first level and 10 later, or 44 and 11
    // with the race bonus. The minimum applies before that bonus: 2 points with a modifier of -3
    // give 1, plus 1.
    const int base = std::max(1, (primeiro ? 4 : 1) * (pontosClasse + modificador));
    return base + (racaUm ? (primeiro ? 4 : 1) : 0);
}

TPontos Pontos(const TEntradaPontos &e, int nivel)
{
    TPontos p;
    p.gastoNivel = Gastos(e.pericias, e.linhasNivel, nivel);
    p.gastoTotal = Gastos(e.pericias, e.linhasNivel, 0);
    const bool racaUm = e.idRaca.trimmed() == QLatin1String("1");
    for (int r = 1; r < e.niveis.size(); ++r) {
        // A level row without a class gives no points.
        const QString classe = Uteis::DigitsOnly(Cel(e.niveis[r], ColNivel::IdClasse));
        if (classe.isEmpty())
            continue;
        const int nv = NivelDaLinha(e.niveis[r], r);
        // Without a pontosClasse function the class counts as 0, and the row still gives at least
        // 1 point.
        const int pc = e.pontosClasse ? e.pontosClasse(classe) : 0;
        // The modifier is taken at the row's own level, so a later rise in Intelligence adds
        // nothing to earlier levels.
        const int m = Uteis::AbilityModifier(Inteligencia(e.inteligencia, nv));
        const int d = Disponiveis(pc, m, nv == 1, racaUm);
        p.disponivelTotal += d;
        if (nv == nivel)
            p.disponivelNivel = d;
    }
    return p;
}

QString TextoPontos(int nivel, const TPontos &p)
{
    return QString::fromUtf8("Perícias Nível %1 (Gasto %2/%3) (Total %4/%5)")
        .arg(nivel)
        .arg(p.gastoNivel)
        .arg(p.disponivelNivel)
        .arg(p.gastoTotal)
        .arg(p.disponivelTotal);
}

QString TextoMaximo(int nivelPersonagem)
{
    // Integer division drops the half: level 4 shows 7 and 3. These are the limits AvisoLimite
    // applies at that level.
    return QString::fromUtf8("Graduação Máxima de Classe: %1 | Outras: %2")
        .arg(nivelPersonagem + 3)
        .arg((nivelPersonagem + 3) / 2);
}

}

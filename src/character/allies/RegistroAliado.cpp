/*
 * Converts an ally between the form's tables and the key and text pairs of one sheet section,
 * finds a favourite ally by text, and runs the whole save. SalvaAliado writes what ChavesRegistro
 * lists, and the two restore functions read the same PRC_ and TAL_ keys and inner tags back, so a
 * change to a key or tag must be made on both sides. Stores are reached only through the function
 * objects passed in.
 */
#include "RegistroAliado.h"

#include "Tags.h"

namespace Aliados {

namespace {

// One digit anywhere is enough, so "0" marks a row as filled while "" or "-" does not.
bool TemDigitoRegistro(const QString &t)
{
    for (const QChar c : t)
        if (c.isDigit())
            return true;
    return false;
}

QString TagRegistro(const char *nome, const QString &valor)
{
    return QLatin1Char('<') + QLatin1String(nome) + QLatin1Char('>') + valor + QStringLiteral("</") + QLatin1String(nome) +
           QLatin1Char('>');
}

// These limits bound the writing, the restore and the erasing in SalvaAliado alike; lowering one
// would leave higher-numbered keys in sheets already saved, no longer erased or read.
constexpr int kPericiasRegistro = 54;
constexpr int kTalentosRegistro = 50;

}

QList<QPair<QString, QString>> ChavesRegistro(const TRegistroAliado &r)
{
    static const char *const atributos[6] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
    QList<QPair<QString, QString>> k;
    k << qMakePair(QStringLiteral("Raça"), r.raca) << qMakePair(QStringLiteral("DV"), r.dv)
      << qMakePair(QStringLiteral("Nome"), r.nome) << qMakePair(QStringLiteral("vTPINI"), r.chave);
    for (int i = 0; i < 6; ++i)
        k << qMakePair(QLatin1String(atributos[i]), r.atributos[i]);
    k << qMakePair(QStringLiteral("PV"), r.pv) << qMakePair(QStringLiteral("Modelo"), r.modelo)
      << qMakePair(QStringLiteral("ARD"), TextoArmadura(r.armadura, r.bonus)) << qMakePair(QStringLiteral("CLA"), r.classe);
    // Starts at 1 because the row index is the skill's id and goes into the key; the size check
    // lets a shorter table through.
    for (int n = 1; n <= kPericiasRegistro && n < r.pericias.size(); ++n) {
        const QStringList &l = r.pericias[n];
        if (!TemDigitoRegistro(l.value(3)))
            continue;
        k << qMakePair(QStringLiteral("PRC_") + QString::number(n),
                       TagRegistro("GRAD", l.value(3)) + TagRegistro("TIPO", l.value(2)) + TagRegistro("BONUS", l.value(6)));
    }
    // The slot number is kept, so empty slots leave gaps: with rows 0 and 2 filled, the keys are
    // TAL_0 and TAL_2.
    for (int n = 0; n < kTalentosRegistro && n < r.talentos.size(); ++n) {
        const QStringList &l = r.talentos[n];
        if (!TemDigitoRegistro(l.value(0)))
            continue;
        k << qMakePair(QStringLiteral("TAL_") + QString::number(n),
                       TagRegistro("ID", l.value(0).trimmed()) + TagRegistro("TALENTO", l.value(1)) +
                           TagRegistro("TIPO", l.value(2)));
    }
    return k;
}

QString TextoArmadura(const QString &armadura, int bonus)
{
    if (armadura.trimmed().isEmpty())
        return {};
    // A bonus of -1 is written as it is, "Couro|-1", and LeArmadura reads it back as -1.
    return armadura + QLatin1Char('|') + QString::number(bonus);
}

QPair<QString, int> LeArmadura(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return {QString(), -1};
    // The last bar is the separator, so a bar inside the name survives: "A|B|2" gives "A|B" and 2.
    const qsizetype barra = texto.lastIndexOf(QLatin1Char('|'));
    if (barra < 0)
        return {texto, -1};
    bool ok = false;
    const int bonus = texto.mid(barra + 1).trimmed().toInt(&ok);
    // A failed toInt yields 0, itself a valid position, hence the test of ok: "Couro|" and
    // "Couro|7" both give -1.
    return {texto.left(barra), ok && bonus >= 0 && bonus <= 5 ? bonus : -1};
}

QString ChaveImpressao(const QString &tipo, const QString &fonte)
{
    // The source is tested before the kind, so this source goes under "Animal" even when the kind
    // is "Familiar".
    if (fonte == QStringLiteral("Animal_de_Estimação"))
        return QStringLiteral("Animal");
    if (tipo == QLatin1String("Familiar") || tipo == QLatin1String("Companheiro") || tipo == QLatin1String("Montaria"))
        return tipo;
    return {};
}

void RestauraPericias(QVector<QStringList> &tabela, const std::function<QString(const QString &chave)> &le)
{
    for (int n = 1; n <= kPericiasRegistro && n < tabela.size(); ++n) {
        const QString t = le(QStringLiteral("PRC_") + QString::number(n));
        // A skill with no saved key keeps the row the table already had.
        if (t.trimmed().isEmpty())
            continue;
        QStringList &l = tabela[n];
        // Cells up to index 6 are assigned below, and indexing past the end of a shorter list is
        // invalid.
        while (l.size() < 10)
            l << QString();
        l[0] = QString::number(n);
        l[2] = Uteis::GetTag(t, QStringLiteral("TIPO"));
        l[3] = Uteis::GetTag(t, QStringLiteral("GRAD"));
        l[6] = Uteis::GetTag(t, QStringLiteral("BONUS"));
    }
}

void RestauraTalentos(QVector<QStringList> &tabela, const std::function<QString(const QString &chave)> &le)
{
    for (int n = 0; n < kTalentosRegistro && n < tabela.size(); ++n) {
        const QString t = le(QStringLiteral("TAL_") + QString::number(n));
        if (t.trimmed().isEmpty())
            continue;
        // The id goes on to statements: only a whole number is kept.
        const QString id = Uteis::GetTag(t, QStringLiteral("ID")).trimmed();
        bool ok = false;
        const qlonglong numero = id.toLongLong(&ok);
        // The row is replaced whole by three cells. An id such as "12a" or "0" becomes empty while
        // the name stays, and ChavesRegistro will then skip that row at the next save.
        tabela[n] = QStringList{ok && numero > 0 ? QString::number(numero) : QString(), Uteis::GetTag(t, QStringLiteral("TALENTO")),
                                Uteis::GetTag(t, QStringLiteral("TIPO"))};
    }
}

const QStringList &TiposAliado()
{
    static const QStringList t{QStringLiteral("Animal"),    QStringLiteral("Companheiro"), QStringLiteral("Controle"),
                               QStringLiteral("Familiar"),  QStringLiteral("Invocação"),   QStringLiteral("Montaria")};
    return t;
}

QString NomeSemObservacao(const QString &nome)
{
    // Cuts at the first blank followed by a parenthesis, so "Rex(2)" stays whole.
    const qsizetype corte = nome.indexOf(QStringLiteral(" ("));
    return (corte >= 0 ? nome.left(corte) : nome).trimmed();
}

std::optional<TFavorito> ProcuraFavorito(const QString &nome,
                                         const std::function<QString(const QString &secao, const QString &chave)> &le)
{
    const QString procurado = NomeSemObservacao(nome);
    // An empty search text would otherwise equal the first blank field of a record.
    if (procurado.isEmpty())
        return std::nullopt;
    for (const QString &tipo : TiposAliado()) {
        const QString fonte = le(QStringLiteral("PetFavorito"), tipo).trimmed().replace(QLatin1Char(' '), QLatin1Char('_'));
        if (fonte.isEmpty())
            continue;
        const QString chave = le(fonte, QStringLiteral("vTPINI")).trimmed();
        // All three fields of one record are tried before the next kind, so a creature match in an
        // earlier kind wins over a name match in a later one.
        if (le(fonte, QStringLiteral("Nome")).trimmed() == procurado || chave == procurado ||
            le(fonte, QStringLiteral("Raça")).trimmed() == procurado)
            return TFavorito{tipo, fonte, chave};
    }
    return std::nullopt;
}

QString SalvaAliado(const TSalvaAliado &s, const TServicosRegistro &sv)
{
    const QString secao = s.fonte;
    // Must be read before the loop over ChavesRegistro overwrites vTPINI, since GravaAliados needs
    // the former key at the end.
    const QString antiga = sv.Le(secao, QStringLiteral("vTPINI")).trimmed();
    sv.Grava(QStringLiteral("G"), QStringLiteral("PetFavorito"), s.tipo, s.fonte);
    sv.Grava(QStringLiteral("G"), s.tipo, QStringLiteral("AllAni"), s.allAni ? QStringLiteral("True") : QStringLiteral("False"));
    sv.Grava(QStringLiteral("G"), s.tipo, QStringLiteral("AllCri"), s.allCri ? QStringLiteral("True") : QStringLiteral("False"));
    // A rank or feat taken away since the last save must not come back on the restore.
    for (int n = 1; n <= kPericiasRegistro; ++n)
        if (!sv.Le(secao, QStringLiteral("PRC_") + QString::number(n)).isEmpty())
            sv.Grava(QStringLiteral("D"), secao, QStringLiteral("PRC_") + QString::number(n), QString());
    for (int n = 0; n < kTalentosRegistro; ++n)
        if (!sv.Le(secao, QStringLiteral("TAL_") + QString::number(n)).isEmpty())
            sv.Grava(QStringLiteral("D"), secao, QStringLiteral("TAL_") + QString::number(n), QString());
    // Runs after the erasing above; in the other order the fresh skill and feat keys would be
    // deleted.
    for (const auto &[chave, valor] : ChavesRegistro(s.registro))
        sv.Grava(QStringLiteral("G"), secao, chave, valor);
    const QString impressao = ChaveImpressao(s.tipo, s.fonte);
    if (!impressao.isEmpty())
        sv.Grava(QStringLiteral("G"), QStringLiteral("Imprimir"), impressao, s.resumoImpressao);
    // A refusal here ends the save before the combat document is touched.
    if (!sv.GravaFicha())
        return QStringLiteral("A ficha do personagem não foi gravada no servidor.");
    if (!s.emCampanha)
        return {};
    // The former key is passed only when it changed; an unchanged key passes an empty text.
    const QString erro =
        sv.GravaAliados(s.registro.chave, s.resumo, antiga != s.registro.chave ? antiga : QString());
    if (!erro.isEmpty())
        return QStringLiteral("O aliado não foi incluído nas iniciativas da campanha: ") + erro;
    return {};
}

}

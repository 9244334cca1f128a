#include "Grimorio.h"

#include "Formulas.h"
#include "MarcasListas.h"
#include "Numeros.h"
#include "PaginaFicha.h"
#include "Pagina.h"
#include "TabelasRegras.h"
#include "TextosRegras.h"

#include <QFile>
#include <algorithm>

namespace Magias {

namespace {

QString celulaGrimorio(const QStringList &linha, int coluna) { return linha.value(coluna); }

// The description's line without its label: the print's boxes carry their own.
QString semRotuloGrimorio(const QString &linha, const QString &rotulo)
{
    return linha.startsWith(rotulo) ? linha.mid(rotulo.size()) : linha;
}

// A value written into the page: escaped, and with no "|" left to look like a placeholder.
QString valorGrimorio(const QString &texto)
{
    return Uteis::HtmlTexto(texto).replace(u'|', QStringLiteral("&#124;"));
}

} // namespace

int BlocosGrimorio(int magias)
{
    if (magias <= 0)
        return 0;
    return (magias + BlocosPorPagina - 1) / BlocosPorPagina * BlocosPorPagina;
}

QString TituloGrimorio(int indiceFonte, const QString &fonte, int indiceCirculo)
{
    if (indiceFonte > 2)
        return QStringLiteral("Magias de ") + fonte + QStringLiteral("  ") + QString::number(indiceCirculo) +
               QStringLiteral("º Nível");
    return QStringLiteral("Magias ") + fonte;
}

TBlocoGrimorio BlocoGrimorio(const QStringList &linha, const TMagia &m, const TClasseMagia &classe,
                             const TImpressaoMagia &o)
{
    TBlocoGrimorio b;
    b.nvcla = celulaGrimorio(linha, 5);
    b.magia = celulaGrimorio(linha, 4);
    b.escola = celulaGrimorio(linha, 10);
    b.comps = celulaGrimorio(linha, 16);
    b.tst = celulaGrimorio(linha, 11);
    b.efe = celulaGrimorio(linha, 12);
    b.rm = celulaGrimorio(linha, 13);
    b.form = celulaGrimorio(linha, 14);
    b.resumo = celulaGrimorio(linha, 17);
    b.fil = celulaGrimorio(linha, 9);

    TMagia soMaterial = m;
    soMaterial.foco.clear();
    if (!m.material.trimmed().isEmpty() && m.material.contains(u'[')) {
        const auto nome = [&o](const QString &id, const QString &coluna) -> QString {
            if (coluna != QLatin1String("ITEM"))
                return QString();
            return o.nomeItem ? o.nomeItem(id) : Uteis::ItemLookup(id, coluna, QString());
        };
        for (const TComponente &c : LinhasComponentes(soMaterial, nome))
            b.mats += c.gasta + u' ' + c.nome + QStringLiteral(", ");
    }

    bool ok = false;
    const qint64 lida = celulaGrimorio(linha, 6).trimmed().toLongLong(&ok);
    const qint64 idClasse = ok && lida > 0 ? lida : 0;
    const int circulo = DigitosCirculo(celulaGrimorio(linha, 5).section(u'|', 0, 0), 0);
    const int e = CirculoEfetivo(circulo, o.meta);
    const int base = std::max(0, Uteis::InteiroOu(celulaGrimorio(linha, 7), 0));
    const int nc = NivelConjurador(base, idClasse, m, b.escola, o.quem);

    if (!b.tst.trimmed().isEmpty())
        b.cd = QString::number(CDMagia(e, idClasse, classe, m, b.escola, m.beneficios, o.quem));

    const TAvaliador avalia = o.avalia ? o.avalia : TAvaliador([idClasse](const QString &f) {
        return Uteis::ValorVariavel(f, 1, int(idClasse), 0);
    });
    const auto expande = [&o](const QString &t) { return o.expandeTempo ? o.expandeTempo(t) : Uteis::ExpandTimeWords(t); };
    b.alc = semRotuloGrimorio(LinhaAlcance(m, nc, o.meta, TAumentoAplicado{}), QStringLiteral("Alcance: "));
    b.area = semRotuloGrimorio(LinhaArea(m, nc, o.meta, avalia), QStringLiteral("Alvos, Área ou Efeito: "));
    b.dur = semRotuloGrimorio(LinhaDuracao(m, nc, o.meta, TAumentoAplicado{}, avalia, expande), QStringLiteral("Duração: "));
    b.dncur = semRotuloGrimorio(LinhaDano(m, nc, e, o.quem, TAumentoAplicado{}, avalia), QStringLiteral("Dano ou Cura: "));
    return b;
}

QString ModeloGrimorio()
{
    QFile f(QStringLiteral(":/grimorio/grimorio.html"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void PreencheBloco(QString &pagina, int bloco, const TBlocoGrimorio &b)
{
    const QString n = QStringLiteral("%1").arg(bloco, 2, 10, QLatin1Char('0'));
    const std::pair<const char *, const QString *> campos[] = {
        {"NVCLA", &b.nvcla}, {"MAGIA", &b.magia}, {"ESCOLA", &b.escola}, {"COMPS", &b.comps},
        {"MATS", &b.mats},   {"TST", &b.tst},     {"CD", &b.cd},         {"EFE", &b.efe},
        {"RM", &b.rm},       {"FORM", &b.form},   {"ALC", &b.alc},       {"DUR", &b.dur},
        {"AREA", &b.area},   {"RESUMO", &b.resumo}, {"FIL", &b.fil},     {"DNCUR", &b.dncur}};
    for (const auto &[prefixo, valor] : campos)
        Paginas::Substitui(pagina, QLatin1String(prefixo) + n, valorGrimorio(*valor));
}

void FechaPaginaGrimorio(QString &pagina, const QString &titulo, const QString &personagem,
                         const std::array<QString, 10> &conhecidas, const std::array<QString, 10> &diarias)
{
    Paginas::Substitui(pagina, QStringLiteral("GRIMORO"), valorGrimorio(titulo));
    Paginas::Substitui(pagina, QStringLiteral("PER"), valorGrimorio(personagem));
    for (int i = 0; i < 10; ++i) {
        Paginas::Substitui(pagina, QStringLiteral("C") + QString::number(i), valorGrimorio(conhecidas[i]));
        Paginas::Substitui(pagina, QStringLiteral("D") + QString::number(i), valorGrimorio(diarias[i]));
    }
}

}

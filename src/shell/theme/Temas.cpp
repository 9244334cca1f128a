/*
 * Turns a theme number, a list name and an index into resource paths under :/temas and loads what
 * lies there. The theme tests ask only whether the number is Medieval, so any other number acts as
 * Outline. Lists pass from one theme to the other by swapping the prefix Img or Out before a known
 * family name.
 */
#include "Temas.h"

#include <QList>

#include <QFile>
#include <QIcon>
#include <QToolButton>

namespace Temas {

static const char *const kFamilias[] = {"IComuns", "Raros", "Unicos", "VTT", "Acoes"};

int DeNome(const QString &nome)
{
    return nome == QLatin1String("Medieval") ? Medieval : Outline;
}

QString Nome(int tema)
{
    return tema == Medieval ? QStringLiteral("Medieval") : QStringLiteral("Outline");
}

QList<QColor> Paleta(int tema)
{
    static const QStringList medieval = {
        // text, outlines and fills of the parchment look
        "#4A2409", "#8B4513", "#5C2E0D", "#2B1405", "#3D1C05", "#A31515", "#E7B68F", "#D99C6F",
        "#F3DFC1", "#F8EAD5", "#FBF3E4", "#F6E7CC", "#EFD9B4", "#C79A73", "#B8764A", "#A98C73",
        // the parchment and button-face pictures
        "#D9BC8E", "#F7EBD3", "#753810", "#4A2206",
        // a count under its limit
        "#2E6B1F"};
    static const QStringList outline = {"#000000", "#0000FF", "#ECE9E1", "#F6F4EF", "#FFFFFF", "#F4F2ED",
                                        "#C9D3FF", "#8C8C8C", "#9A9A9A", "#B00020",
                                        "#11651B"}; // the last: a count under its limit
    QList<QColor> cores;
    for (const QString &c : tema == Medieval ? medieval : outline)
        cores << QColor(c);
    return cores;
}

QString Folha(int tema)
{
    QFile f(tema == Medieval ? QStringLiteral(":/temas/medieval.qss") : QStringLiteral(":/temas/outline.qss"));
    // A sheet that cannot be opened gives an empty string, with no error reported.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QPixmap Imagem(const QString &lista, int indice)
{
    // "ImgRaros" with 34 loads :/temas/img/ImgRaros_34.png.
    return QPixmap(QStringLiteral(":/temas/img/%1_%2.png").arg(lista).arg(indice));
}

void Olho(QToolButton *botao, bool aberto)
{
    QString lista = botao->property("listaImagens").toString();
    // The list name is kept on the button, so a later call draws from the same list unless the
    // property was changed.
    if (lista.isEmpty()) {
        lista = QStringLiteral("ImgRaros");
        botao->setProperty("listaImagens", lista);
    }
    const int indice = aberto ? 34 : 31;
    botao->setProperty("indiceImagem", indice);
    botao->setIcon(QIcon(Imagem(lista, indice)));
}

QString Parceira(const QString &lista)
{
    for (const char *familia : kFamilias) {
        const QString f = QLatin1String(familia);
        // The whole name must match: "ImgVTT" gives "OutVTT", while a family outside kFamilias
        // falls through to the empty result.
        if (lista == QLatin1String("Img") + f)
            return QLatin1String("Out") + f;
        if (lista == QLatin1String("Out") + f)
            return QLatin1String("Img") + f;
    }
    return {};
}

QString ListaDoTema(const QString &lista, int tema)
{
    const bool medieval = lista.startsWith(QLatin1String("Img"));
    // An unpaired list comes back unchanged, as does one already of the theme. "OutRaros" for
    // Medieval compares false with true, so its partner "ImgRaros" is returned.
    if (Parceira(lista).isEmpty() || medieval == (tema == Medieval))
        return lista;
    return Parceira(lista);
}

static QPixmap Figura(const char *nome, int tema)
{
    // "fundo" loads fundo_m.png for Medieval and fundo_o.png otherwise.
    return QPixmap(QStringLiteral(":/temas/img/%1_%2.png")
                       .arg(QLatin1String(nome), tema == Medieval ? QStringLiteral("m") : QStringLiteral("o")));
}

QPixmap Fundo(int tema) { return Figura("fundo", tema); }
QPixmap FaceBotao(int tema) { return Figura("botao", tema); }
QPixmap Logo(int tema) { return Figura("logo", tema); }
QPixmap Aguarde(int tema) { return Figura("aguarde", tema); }

}

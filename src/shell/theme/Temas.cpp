#include "Temas.h"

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

QString Folha(int tema)
{
    QFile f(tema == Medieval ? QStringLiteral(":/temas/medieval.qss") : QStringLiteral(":/temas/outline.qss"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QPixmap Imagem(const QString &lista, int indice)
{
    return QPixmap(QStringLiteral(":/temas/img/%1_%2.png").arg(lista).arg(indice));
}

void Olho(QToolButton *botao, bool aberto)
{
    QString lista = botao->property("listaImagens").toString();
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
    if (Parceira(lista).isEmpty() || medieval == (tema == Medieval))
        return lista;
    return Parceira(lista);
}

static QPixmap Figura(const char *nome, int tema)
{
    return QPixmap(QStringLiteral(":/temas/img/%1_%2.png")
                       .arg(QLatin1String(nome), tema == Medieval ? QStringLiteral("m") : QStringLiteral("o")));
}

QPixmap Fundo(int tema) { return Figura("fundo", tema); }
QPixmap FaceBotao(int tema) { return Figura("botao", tema); }
QPixmap Logo(int tema) { return Figura("logo", tema); }
QPixmap Aguarde(int tema) { return Figura("aguarde", tema); }

}

#pragma once
// The scene document of a campaign, typed, over an in-memory INI store (the tabletop
// store Uteis::Store(Uteis::Doc::Vtt), or a library scene's): [Geral], the three scene
// slots, their layers, the players' uncovered fog and the tracker's token count. Every
// key goes through Uteis::MemIniOp, so a save sends only what changed.

#include "Linhas.h"

#include <IniStore.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Cena {

// The three slots.
const QStringList &Cenas();

// Layer sections are the layer word followed by the slot: "FogCena1".
inline QString Secao(const QString &camada, const QString &cena) { return camada + cena; }

// [Geral]
QString CenaDefinida(IniStore &s);                 // Cena
void DefineCena(IniStore &s, const QString &cena);
bool Aberta(IniStore &s);                          // Open = "True"
void Abre(IniStore &s, bool aberta);
// Seguranca holds exactly the marker: the store came from the master's board.
const QString &Marcador();
bool TemMarcador(IniStore &s);
void Marca(IniStore &s);

// A scene slot's settings, read with the defaults of the board's reader.
struct Cenario {
    QString link;
    int largura = 0, altura = 0; // pixels
    int esquerda = 0, topo = 0;  // grid offset, pixels at 100%
    bool usaGrade = true;        // only "False" frees movement
    int grade = 30;              // pixels per square at 100%
    int corR = 0, corG = 255, corB = 0, corA = 0;
    bool trava = false, exede = false, verLog = false;
    bool comLuz = false;         // Luz = "ComLuz"
};
// Width and height missing take the board's own size.
Cenario LeCenario(IniStore &s, const QString &cena, int larguraPadrao = 0, int alturaPadrao = 0);
// Saving a slot: its keys go into its section, VerLog into the current scene's.
void GravaCenario(IniStore &s, const QString &cena, const Cenario &c, const QString &cenaAtual);
void GravaVerLog(IniStore &s, const QString &cenaAtual, bool verLog);

// Layers with QTD and rows "0" .. QTD - 1: read whole, written whole (the section is
// erased, then QTD and every row).
QList<Nevoa> LeNevoas(IniStore &s, const QString &cena);
void GravaNevoas(IniStore &s, const QString &cena, const QList<Nevoa> &linhas);
QList<Evento> LeEventos(IniStore &s, const QString &cena);
void GravaEventos(IniStore &s, const QString &cena, const QList<Evento> &linhas);
QList<Parede> LeParedes(IniStore &s, const QString &cena);
void GravaParedes(IniStore &s, const QString &cena, const QList<Parede> &linhas);
QList<Imagem> LeImagens(IniStore &s, const QString &cena);
void GravaImagens(IniStore &s, const QString &cena, const QList<Imagem> &linhas);
// Rows of a layer: QTD, 0 when missing or not a number, and never more than the keys
// the section holds (a forged QTD cannot make a reader loop on missing rows).
int Quantidade(IniStore &s, const QString &secao);

// Board texts: keys "1" .. QTD, QTD the highest number in use, a missing key a deleted text.
QMap<int, Texto> LeTextos(IniStore &s, const QString &cena);
// Writes text n (from 1) and raises QTD to it when needed; returns n.
int GravaTexto(IniStore &s, const QString &cena, int n, const Texto &t);
void ApagaTexto(IniStore &s, const QString &cena, int n);

// [FOpen<scene>]: per player character id, the comma list of the fog areas he uncovered.
QString FogAberto(IniStore &s, const QString &cena, const QString &idPersonagem);
void GravaFogAberto(IniStore &s, const QString &cena, const QString &idPersonagem, const QString &lista);
void ApagaFogAberto(IniStore &s, const QString &cena);

// [Tokens] QTD, the tracker's count of placed tokens (0 when missing).
int QtdTokens(IniStore &s);
void GravaQtdTokens(IniStore &s, int qtd);

// The library scene: a slot's section as [Cena] and its fog, events, walls and images
// without the slot's name, in a store of its own.
void ParaBiblioteca(IniStore &origem, const QString &cena, IniStore &biblioteca);
// Back into a slot: its fog, events, walls, images and texts are erased, then the five
// library sections are copied under the slot's names.
void DaBiblioteca(IniStore &biblioteca, IniStore &destino, const QString &cena);

}

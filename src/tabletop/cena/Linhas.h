#pragma once
// One codec per kind of layer row of the scene document: read with its reader's
// defaults, written back field by field (each followed by "|").

#include <QString>

namespace Cena {

// Fog row (ten fields). A field that is not a number takes the row's index.
struct Nevoa {
    int numero = 0;
    double largura = 1, altura = 1, x = 0, y = 0; // squares
    int rotacao = 0;
    QString grupo;
    int forma = 1;              // 1 rectangle, 2 rounded
    bool ocultaTokens = false;  // hides the tokens under it while closed
    bool quadroInvisivel = false;
};
Nevoa LeNevoa(const QString &linha, int indice);
QString EscreveNevoa(const Nevoa &n);

// The kind data of an event row (field 15), each value followed by ";".
struct Armadilha {
    int cdProcurar = 0, cdOperar = 0, dados = 0;
    QString dado;   // "D3" .. "D12"
    int bonus = 0;
    QString teste;  // "FORT", "REF", "VON"
    int cdTeste = 0;
    QString efeito; // "Anula", "Reduz"
};
struct Portal {
    double x = 0, y = 0; // arrival, squares
    bool visivel = false; // "<VER>"
};
struct Porta {
    int cdAbrir = 0, cdArrombar = 0;
};
Armadilha LeArmadilha(const QString &dados);
QString EscreveArmadilha(const Armadilha &a);
Portal LePortal(const QString &dados);
QString EscrevePortal(const Portal &p);
Porta LePorta(const QString &dados);
QString EscrevePorta(const Porta &p);

// Event row (eighteen fields). Fields that are not numbers take 0.
struct Evento {
    enum Tipo { Mensagem = 0, ArmadilhaTipo = 1, PortalTipo = 2, PortaTipo = 3 };
    bool ativo = true;
    QString nome;
    double largura = 1, altura = 1, x = 0, y = 0;
    int tipo = Mensagem;
    int desativa = 3;      // 0 never, 1 after the first player, 2 after all; 3 a new row's
    int destinatarios = 1; // 0 nobody, 1 master, 2 master and player, 3 everybody
    QString mensagem;
    bool tiraControle = false;
    QString som = QStringLiteral("Nenhum");
    int somPara = 1;       // 0 everybody, 1 the player only
    int repete = 0;        // 0..6
    QString dados;         // kind data as stored (see LeArmadilha, LePortal, LePorta)
    QString encontradoPor; // ids of the characters that met it
    int rotacao = 0;
    int forma = 1;
};
Evento LeEvento(const QString &linha);
QString EscreveEvento(const Evento &e);

// Wall row (seven fields). Fields that are not numbers take 0.
struct Parede {
    int numero = 0;
    double largura = 1, altura = 1, x = 0, y = 0;
    int rotacao = 0;
    int forma = 1;
};
Parede LeParede(const QString &linha);
QString EscreveParede(const Parede &p);

// Image row (eight fields). Fields that are not numbers take 0.
struct Imagem {
    QString nome;
    double largura = 1, altura = 1, x = 0, y = 0;
    int rotacao = 0;
    bool visivel = true;
    QString endereco;
};
Imagem LeImagem(const QString &linha);
QString EscreveImagem(const Imagem &i);

// Board text row: "|" X "|" Y "|" size "|" R "|" G "|" B "|" A "|" rotation "|" text "|",
// X and Y in pixels at 100% zoom.
struct Texto {
    double x = 1, y = 1;
    int tamanho = 20;
    int r = 0, g = 0, b = 0, a = 0;
    double rotacao = 0;
    QString texto;
};
Texto LeTexto(const QString &linha);
QString EscreveTexto(const Texto &t);

}

/*
 * Fills a rules database for tests that populate a city, and supplies two kinds of die that take a
 * number of faces and return a roll. RegrasCidade creates and fills the tables in one script.
 * DadoCidade keeps its position per number of faces inside the object, and the function it hands
 * out works on that same object, so all copies of the function advance together. DadoSemente keeps
 * its position inside the returned function instead, so a copy carries on independently from where
 * it was taken.
 */
#pragma once
// A small rules catalogue for the city's population and the random city: races and their
// languages, names, alignments, racial deities, deities and organisations; and dice that
// answer per number of faces from a script, then cycle through every face.

#include "BancoMemoria.h"

#include <QMap>
#include <deque>
#include <functional>
#include <map>

namespace test {

// Expects a database without these tables, since they are created without IF NOT EXISTS. raca_idm
// refers to races by ID, while nomes, vracas and divrac repeat the race's name as text, so a
// renamed race has to change in all of them to keep matching.
inline void RegrasCidade(BancoMemoria &b)
{
    // The gaps are cases too: Humano and Meio-Elfo have no row in raca_idm, Halfling has an empty
    // TENDENCIA1, Fada has neither names nor alignment, and Anão is tied twice to deity 2.
    b.ExecDD(QStringLiteral(R"(
CREATE TABLE raca (ID INTEGER PRIMARY KEY, RACA TEXT);
INSERT INTO raca VALUES (1,'Humano'),(2,'Anão'),(3,'Elfo'),(4,'Halfling'),(5,'Gnomo'),(6,'Meio-Elfo'),(7,'Meio-Orc'),
  (8,'Fada');
CREATE TABLE idiomas (ID INTEGER PRIMARY KEY, IDIOMA TEXT);
INSERT INTO idiomas VALUES (11,'Comum'),(12,'Anão'),(13,'Élfico'),(14,'Halfling'),(15,'Gnomo'),(16,'Silvestre'),
  (17,'Orc');
CREATE TABLE raca_idm (ID INTEGER PRIMARY KEY, ID_RAC INTEGER, ID_IDM INTEGER, TIPO INTEGER);
INSERT INTO raca_idm (ID_RAC, ID_IDM, TIPO) VALUES (2,11,1),(2,12,1),(3,13,1),(3,11,1),(3,16,2),(4,14,1),(5,15,1),
  (7,17,1),(8,16,1);
CREATE TABLE nomes (ID INTEGER PRIMARY KEY, NOME TEXT, TP TEXT, RACIAL TEXT, SEXO TEXT);
INSERT INTO nomes (NOME, TP, RACIAL, SEXO) VALUES
  ('Bram','N','Humano','M'),('Caio','N','Humano','M'),('Davi','N','Humano','M'),('Edu','N','Humano','M'),
  ('Fabio','N','Humano','M'),('Gil','N','Humano','M'),('Heitor','N','Humano','M'),('Ivo','N','Humano','M'),
  ('Joel','N','Humano','M'),('Lauro','N','Humano','M'),('Milo','N','Humano','M'),('Nuno','N','Humano','M'),
  ('Otto','N','Humano','M'),
  ('Ana','N','Humano','F'),('Bia','N','Humano','F'),('Cora','N','Humano','F'),('Dora','N','Humano','F'),
  ('Eva','N','Humano','F'),('Flora','N','Humano','F'),('Gina','N','Humano','F'),('Iris','N','Humano','F'),
  ('Joana','N','Humano','F'),('Lara','N','Humano','F'),('Mira','N','Humano','F'),
  ('Souza','S','Humano',''),('Tollen','S','Humano',''),('Vaz','S','Humano',''),('Prado','S','Humano',''),
  ('Rocha','S','Humano',''),('Lima','S','Humano',''),('Serra','S','Humano',''),
  ('Durgan','N','Anão','M'),('Brok','N','Anão','M'),('Torvin','N','Anão','M'),('Gundar','N','Anão','M'),
  ('Balor','N','Anão','M'),('Odrin','N','Anão','M'),('Hilda','N','Anão','F'),('Brunna','N','Anão','F'),
  ('Dagna','N','Anão','F'),('Helga','N','Anão','F'),('Runa','N','Anão','F'),('Sigrid','N','Anão','F'),
  ('Martelo','S','Anão',''),('Bigorna','S','Anão',''),('Forja','S','Anão',''),('Pedraferro','S','Anão',''),
  ('Barbacinza','S','Anão',''),
  ('Aerin','N','Elfo','M'),('Lia','N','Elfo','F');
CREATE TABLE vracas (ID INTEGER PRIMARY KEY, RACIAL TEXT, TENDENCIA1 TEXT, TENDENCIA2 TEXT);
INSERT INTO vracas (RACIAL, TENDENCIA1, TENDENCIA2) VALUES ('Humano','Neutro','Neutro'),('Anão','Leal','Bom'),
  ('Elfo','Caótico','Bom'),('Halfling','','Neutro');
CREATE TABLE divrac (ID INTEGER PRIMARY KEY, ID_DIV INTEGER, MONSTRO TEXT);
INSERT INTO divrac VALUES (1,2,'Anão'),(2,3,'Elfo'),(3,2,'Anão');
CREATE TABLE divindade (ID INTEGER PRIMARY KEY, NOME TEXT, ID_FON INTEGER, ID_CEN INTEGER, LISTA TEXT, PLANTEAO TEXT,
  TENDENCIA2 TEXT);
INSERT INTO divindade VALUES (1,'Aurel',1,1,'Divindade','Principal','Bom'),(2,'Morvek',1,1,'Divindade','Principal','Neutro'),
  (3,'Lirael',2,2,'Divindade','Élfico','Bom'),(4,'Gorr',1,1,'Divindade','Principal','Mau'),
  (5,'Soltar',1,1,'Divindade','Principal','Bom'),(6,'Nerith',3,2,'Divindade','Principal','Neutro');
CREATE TABLE listas (ID INTEGER PRIMARY KEY, NOME TEXT, LISTA TEXT, ID_FON INTEGER, ID_CEN INTEGER);
INSERT INTO listas VALUES (1,'Guarda da Cidade','Organização',1,1),(2,'Regra de Combate','Mecânica de Jogo',1,1),
  (3,'Guilda dos Mercadores','Organização',2,1),(4,'Círculo Druídico','Organização',1,2),
  (5,'Ordem da Lua','Organização',3,2);
CREATE TABLE cenario (ID INTEGER PRIMARY KEY, CENARIO TEXT);
INSERT INTO cenario VALUES (1,'Reinos Centrais'),(2,'Terras Altas');
)"));
}

// Per number of faces the scripted answers first, then 1, 2, ... faces, 1, ... again, so
// that names drawn in a row differ.
class DadoCidade {
public:
    DadoCidade() = default;
    // The parameter hides the member of the same name: the braces' values fill the member. {{6,
    // {4, 2}}} makes a die of 6 faces answer 4, 2 and then 1, 2, 3.
    DadoCidade(std::initializer_list<std::pair<const int, std::deque<int>>> roteiro) : roteiro(roteiro) {}

    int operator()(int faces)
    {
        // operator[] adds an empty queue for a number of faces without a script, which then falls
        // through to the cycle.
        auto &fila = roteiro[faces];
        if (!fila.empty()) {
            const int v = fila.front();
            fila.pop_front();
            return v;
        }
        // A new counter starts at 0, and scripted answers do not move it. With 3 faces it goes 0,
        // 1, 2, 3, 1; faces must not be 0, as it divides.
        int &c = ciclo[faces];
        c = c % faces + 1;
        return c;
    }
    // The function holds a pointer to this object, so the object must outlive it and stay where it
    // is.
    std::function<int(int)> Funcao() { return [this](int f) { return (*this)(f); }; }

    // Answers are removed as they are given.
    std::map<int, std::deque<int>> roteiro;
    std::map<int, int> ciclo;
};

// A seeded die: the same seed, the same city.
inline std::function<int(int)> DadoSemente(unsigned semente)
{
    // The unsigned product wraps around by definition, so the sequence repeats exactly. The roll
    // uses the upper 16 bits because the low bits of such a generator repeat after short periods.
    // Seed 1 gives 16838 there, and with 6 faces 16838 % 6 + 1 = 3.
    return [x = semente](int faces) mutable {
        x = x * 1103515245u + 12345u;
        return int((x >> 16) % unsigned(faces)) + 1;
    };
}

}
